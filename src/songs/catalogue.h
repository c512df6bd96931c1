// The song catalogue: one row per song naming its list button, screen, player(s), track and
// lyrics panel. Every other table about a song is keyed by these identifiers, spelled as here.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace lagu {

// Tells the two parts of the catalogue apart: the first 42 rows are indonesian, with keys that
// start with id_, and the last 24 are english, with keys that start with en_. songs_of() compares
// this field and does not look at the key, so a new row has to get both right. The rows of a
// collection need not stand together for that lookup to work, but the order they stand in is the
// order it returns.
enum class Collection { indonesian, english };

/// What a song player does when its frame timer runs out.
enum class PlayerKind {
    // The main player of 63 of the 66 rows has this kind. The target is not stored in the row: it
    // follows from where the song screen stands in the order given to Stage, so reordering the
    // screens changes what comes next without an edit here. Stage::request_next() ignores a
    // request made on the last screen of that order. jump_to has no use for this kind and is empty
    // in these rows.
    chaining,  ///< goes to the next screen in the screen order
    // Two players have this kind: play_ind_topi names room_ind_4sehat and play_thumbkin names
    // room_song_areyousleeping. Both targets are screens of other songs in the same collection,
    // and they stay the same when the screen order changes. Such a player needs a jump_to spelled
    // exactly like a screen identifier, because Stage::request_goto() ignores an identifier it
    // does not find and the screen would simply stay.
    jumping,   ///< goes to its named screen
    // Three players have this kind: play_ind_potongbebek, which is the main player of its row, and
    // the two second players, play_ind_makanapa and play_aresleeping_asli. Stage::run_timers()
    // passes over a control whose timer_left_ is 0 or less, so without an armed timer there is no
    // timer() call that could lead to another screen. jump_to is empty for all three.
    plain,     ///< arms no timer at all
};

/// A song player of a catalogue row.
struct PlayerDef {
    // The text song_by_player() compares, exactly and with case. An empty name means that there is
    // no player, which is how an unused second slot is marked. The name cannot be built from the
    // song's key: id_menanam_jagung has play_ind_jagung, and en_alphabet has
    // object_play_alphabet1, which does not even share the usual prefix. Go through the row
    // instead of composing a name.
    std::string_view name;
    // Decides whether the end of the timer leads to another screen, and how that screen is found.
    // The default is chaining, so a PlayerDef made from a name alone counts as one that goes on in
    // the screen order. The same default sits in kNoPlayer, where it has no meaning, so look at
    // the name before the kind when reading a second player.
    PlayerKind kind = PlayerKind::chaining;
    // Filled for the two jumping players and empty for all others. Nothing in the type ties it to
    // kind, so a row that is changed to jumping needs a target here in the same edit. The text
    // repeats the screen field of another row: room_ind_4sehat is the screen of id_4sehat, and
    // renaming that screen means changing it in both places.
    std::string_view jump_to = {};  ///< target screen of a jumping player
};

// Fills second_player in the 64 rows that have a single player. Each member keeps its default, so
// the kind reads chaining although there is no player; only the empty name marks the slot as
// unused. Code that walks both players of a row has to test that name first, as song_by_player()
// does.
inline constexpr PlayerDef kNoPlayer{};

/// One song.
struct SongEntry {
    // Names the row itself, where most other identifiers name something on a screen. The prefix
    // agrees with the collection. The rest often resembles the screen, as in id_2mata and
    // room_ind_2mata, but this is no rule: id_selamat_pagi belongs to room_selamat_pagi. None of
    // the lookups declared below takes a key, so do not pass one to them in place of a screen or a
    // button.
    std::string_view key;          ///< `id_...` or `en_...`
    Collection collection;
    // Searched by song_by_list_button(), where the first matching row wins, so each button belongs
    // to one row. Indonesian buttons start with song_ind_ and English ones with song_, so the
    // shorter prefix alone does not tell the collection. The rest may differ from the screen:
    // song_3kittens belongs to room_song_3little, and song_ind_naik_beca to room_ind_becak. The
    // row is the link between the two names.
    std::string_view list_button;  ///< the song list button that opens the screen
    // Searched by song_by_screen(), and has to equal the id of a Screen for Stage::request_goto()
    // to find it. English screens start with room_song_ and Indonesian ones with room_ind_, apart
    // from room_selamat_pagi and room_topi_saya. The list pages room_ind_1 to room_ind_6 share
    // that second prefix, so a prefix test cannot tell a song from a page; song_by_screen() can,
    // as it returns null for a page.
    std::string_view screen;       ///< the song screen
    // Filled in every row, and compared before second_player by song_by_player(). Of the 66 main
    // players 63 are chaining, two are jumping and one, in id_potongbebek, is plain. Code that
    // handles the main player therefore cannot take for granted that a timer will run out on the
    // song screen; it has to look at the kind.
    PlayerDef player;             ///< the player the song screen holds
    // Used in two rows, id_makanapa and en_areyousleeping. song_by_player() finds the row by
    // either name but returns the definition that matched: play_ind_makan gives chaining, while
    // play_ind_makanapa gives plain, both with the same song. Screen, track and panel belong to
    // the row, so the two players share them. A row without a second player holds kNoPlayer here.
    PlayerDef second_player;      ///< the row's other player (plain); empty name when none
    // One track per row, however many players the row has. The spelling has to stay that of the
    // asset, even where it looks odd: BINGO is in capitals, ind_menananmjagung has an extra
    // letter, and ten_little_indian goes with the title Ten Little Fingers. Tidying a name here
    // needs the same change to the asset. No row uses bg_sound, the background music, so stopping
    // that sound by name leaves the song tracks alone.
    std::string_view track;        ///< the sound asset of the recorded song
    // Searched by song_by_panel(), where the first matching row wins. Indonesian panels start with
    // lirik_, while English ones use both obj_text_ and obj_txt_, as in obj_text_baa and
    // obj_txt_bingo. The rest need not follow the key either: id_bila_kuingat has
    // lirik_bunda_piara, which follows the title. Copy the name from the row and do not compose
    // it.
    std::string_view panel;        ///< the lyrics panel on the song screen
    // Text for people and not an identifier; none of the lookups below searches it. It may differ
    // from the key, as with id_bila_kuingat, whose title is Bunda Piara. One title, If You’re
    // Happy, has a curly apostrophe that takes three bytes in UTF-8, so size() gives bytes and not
    // characters. No title contains '#', which layout_text() would take as the end of a line.
    std::string_view title;        ///< the title a child knows the song by
};

// clang-format off
inline constexpr std::array<SongEntry, 66> song_catalogue{{
    {"id_2mata",           Collection::indonesian, "song_ind_dua_mata",        "room_ind_2mata",           {"play_ind_2mata", PlayerKind::chaining, ""},                       kNoPlayer,                                        "ind_duamata",              "lirik_2mata",            "Dua Mata Saya"},
    {"id_4sehat",          Collection::indonesian, "song_ind_4sehat",          "room_ind_4sehat",          {"play_4sehat", PlayerKind::chaining, ""},                          kNoPlayer,                                        "ind_4sehat",               "lirik_4sehat",           "Empat Sehat Lima Sempurna"},
    {"id_ambilkanbulan",   Collection::indonesian, "song_ind_ambilkan_bulan",  "room_ind_ambilkanbulan",   {"play_ind_ambilkanbulan", PlayerKind::chaining, ""},               kNoPlayer,                                        "ind_ambilkan_bulan",       "lirik_ambilkanbulan",    "Ambilkan Bulan, Bu"},
    {"id_anak_ayam",       Collection::indonesian, "song_ind_anak_ayam",       "room_ind_anak_ayam",       {"play_ind_anak_ayam", PlayerKind::chaining, ""},                   kNoPlayer,                                        "ind_anak_ayam",            "lirik_anak_ayam",        "Anak Ayam"},
    {"id_anak_kambing",    Collection::indonesian, "song_ind_anak_kambing",    "room_ind_anak_kambing",    {"play_ind_anakkambing", PlayerKind::chaining, ""},                 kNoPlayer,                                        "ind_anak_kambing",         "lirik_anakkambing",      "Anak Kambing Saya"},
    {"id_anak_sehat",      Collection::indonesian, "song_ind_anak_sehat",      "room_ind_anak_sehat",      {"play_ind_anak_sehat", PlayerKind::chaining, ""},                  kNoPlayer,                                        "ind_anak_sehat",           "lirik_anak_sehat",       "Aku Anak Sehat"},
    {"id_balonku",         Collection::indonesian, "song_ind_balonku",         "room_ind_balonku",         {"play_ind_balonku", PlayerKind::chaining, ""},                     kNoPlayer,                                        "ind_balonku",              "lirik_balonku",          "Balonku"},
    {"id_banguntidur",     Collection::indonesian, "song_ind_banguntidur",     "room_ind_banguntidur",     {"play_ind_bangun_tidur", PlayerKind::chaining, ""},                kNoPlayer,                                        "ind_bangun_tidur",         "lirik_bangun_tidur",     "Bangun Tidur"},
    {"id_baso",            Collection::indonesian, "song_ind_baso",            "room_ind_baso",            {"play_ind_baso", PlayerKind::chaining, ""},                        kNoPlayer,                                        "ind_tukang_baso",          "lirik_baso",             "Tukang Bakso"},
    {"id_becak",           Collection::indonesian, "song_ind_naik_beca",       "room_ind_becak",           {"play_ind_becak", PlayerKind::chaining, ""},                       kNoPlayer,                                        "ind_naikbeca",             "lirik_naik_becak",       "Naik Becak"},
    {"id_bila_kuingat",    Collection::indonesian, "song_ind_bila_kuingat",    "room_ind_bila_kuingat",    {"play_ind_bila_kuingat", PlayerKind::chaining, ""},                kNoPlayer,                                        "ind_bila_kuingat_bunda",   "lirik_bunda_piara",      "Bunda Piara"},
    {"id_bintangkecil",    Collection::indonesian, "song_ind_bintang_kecil",   "room_ind_bintangkecil",    {"play_ind_bintang_kecil", PlayerKind::chaining, ""},               kNoPlayer,                                        "ind_bintangkecil",         "lirik_bintang_kecil",    "Bintang Kecil"},
    {"id_burung_kakatua",  Collection::indonesian, "song_ind_burung_kakaktua", "room_ind_burung_kakatua",  {"play_ind_kakaktua", PlayerKind::chaining, ""},                    kNoPlayer,                                        "ind_burung_kakaktua",      "lirik_kakaktua",         "Burung Kakaktua"},
    {"id_burung_kenari",   Collection::indonesian, "song_ind_burung_kenari",   "room_ind_burung_kenari",   {"play_ind_kenari", PlayerKind::chaining, ""},                      kNoPlayer,                                        "ind_burung_kenari",        "lirik_kenari",           "Burung Kenari"},
    {"id_cicak",           Collection::indonesian, "song_ind_cicak",           "room_ind_cicak",           {"play_ind_cicak", PlayerKind::chaining, ""},                       kNoPlayer,                                        "ind_cicak_didinding",      "lirik_cicak",            "Cicak di Dinding"},
    {"id_delman",          Collection::indonesian, "song_ind_delman",          "room_ind_delman",          {"play_ind_delman", PlayerKind::chaining, ""},                      kNoPlayer,                                        "ind_naek_delman",          "lirik_delman",           "Naik Delman"},
    {"id_disinisenang",    Collection::indonesian, "song_ind_disini_senang",   "room_ind_disinisenang",    {"play_ind_disini_senang", PlayerKind::chaining, ""},               kNoPlayer,                                        "ind_disini_senang",        "lirik_disini_senang",    "Di Sini Senang"},
    {"id_gelang",          Collection::indonesian, "song_ind_gelang",          "room_ind_gelang",          {"play_ind_gelang", PlayerKind::chaining, ""},                      kNoPlayer,                                        "ind_gelang_sipatu_gelang", "lirik_gelang",           "Gelang Sipaku Gelang"},
    {"id_kapiten",         Collection::indonesian, "song_ind_kapiten",         "room_ind_kapiten",         {"play_ind_kapiten", PlayerKind::chaining, ""},                     kNoPlayer,                                        "ind_aku_kapiten",          "lirik_kapiten",          "Aku Seorang Kapiten"},
    {"id_kasih_ibu",       Collection::indonesian, "song_ind_kasih_ibu",       "room_ind_kasih_ibu",       {"play_ind_kasih_ibu", PlayerKind::chaining, ""},                   kNoPlayer,                                        "ind_kasih_ibu",            "lirik_kasih_ibu",        "Kasih Ibu"},
    {"id_kebunku",         Collection::indonesian, "song_ind_kebunku",         "room_ind_kebunku",         {"play_ind_kebunku", PlayerKind::chaining, ""},                     kNoPlayer,                                        "ind_kebunku",              "lirik_kebunku",          "Kebunku"},
    {"id_keretaapi",       Collection::indonesian, "song_ind_keretaapi",       "room_ind_keretaapi",       {"play_ind_keretaapi", PlayerKind::chaining, ""},                   kNoPlayer,                                        "ind_kereta_api",           "lirik_keretaapi",        "Naik Kereta Api"},
    {"id_kupu2",           Collection::indonesian, "song_ind_kupu2",           "room_ind_kupu2",           {"play_ind_kupu2", PlayerKind::chaining, ""},                       kNoPlayer,                                        "ind_kupu2yglucu",          "lirik_kupu2",            "Kupu-Kupu yang Lucu"},
    {"id_liburtiba",       Collection::indonesian, "song_ind_libur",           "room_ind_liburtiba",       {"play_ind_liburtiba", PlayerKind::chaining, ""},                   kNoPlayer,                                        "ind_libur_telahtiba",      "lirik_libur_telah_tiba", "Libur Telah Tiba"},
    {"id_lingkaran_kecil", Collection::indonesian, "song_ind_lingkaran",       "room_ind_lingkaran_kecil", {"play_ind_lingkaran_kecil", PlayerKind::chaining, ""},             kNoPlayer,                                        "ind_lingkaran_kecil",      "lirik_lingkaran_kecil",  "Lingkaran Kecil"},
    {"id_makanapa",        Collection::indonesian, "song_ind_makan_apa",       "room_ind_makanapa",        {"play_ind_makan", PlayerKind::chaining, ""},                       {"play_ind_makanapa", PlayerKind::plain, ""},     "ind_makan_apa",            "lirik_makanapa",         "Makan Apa"},
    {"id_menanam_jagung",  Collection::indonesian, "song_ind_menanam_jagung",  "room_ind_menanam_jagung",  {"play_ind_jagung", PlayerKind::chaining, ""},                      kNoPlayer,                                        "ind_menananmjagung",       "lirik_jagung",           "Menanam Jagung"},
    {"id_naikgunung",      Collection::indonesian, "song_ind_naik_gunung",     "room_ind_naikgunung",      {"play_ind_puncakgunung", PlayerKind::chaining, ""},                kNoPlayer,                                        "ind_naik_kepuncak",        "lirik_naikgunung",       "Naik-Naik ke Puncak Gunung"},
    {"id_namahari",        Collection::indonesian, "song_ind_nama_hari",       "room_ind_namahari",        {"play_ind_namahari", PlayerKind::chaining, ""},                    kNoPlayer,                                        "ind_nama_hari",            "lirik_namahari",         "Nama-Nama Hari"},
    {"id_ninabobo",        Collection::indonesian, "song_ind_nina_bobo",       "room_ind_ninabobo",        {"play_ind_ninabobo", PlayerKind::chaining, ""},                    kNoPlayer,                                        "ind_ninabobo",             "lirik_ninabobo",         "Nina Bobo"},
    {"id_pelangi",         Collection::indonesian, "song_ind_pelangi",         "room_ind_pelangi",         {"play_ind_pelangi", PlayerKind::chaining, ""},                     kNoPlayer,                                        "ind_pelangi",              "lirik_pelangi",          "Pelangi"},
    {"id_pokame",          Collection::indonesian, "song_ind_pokame",          "room_ind_pokame",          {"play_ind_pokame", PlayerKind::chaining, ""},                      kNoPlayer,                                        "ind_pokame",               "lirik_pokame",           "Pok Ame-Ame"},
    {"id_potongbebek",     Collection::indonesian, "song_ind_potong_bebek",    "room_ind_potongbebek",     {"play_ind_potongbebek", PlayerKind::plain, ""},                    kNoPlayer,                                        "ind_potong_bebek",         "lirik_bebek",            "Potong Bebek Angsa"},
    {"id_sangkodok",       Collection::indonesian, "song_ind_sangkodok",       "room_ind_sangkodok",       {"play_ind_kodok", PlayerKind::chaining, ""},                       kNoPlayer,                                        "ind_sang_kodok",           "lirik_sangkodok",        "Sang Kodok"},
    {"id_satutambahsatu",  Collection::indonesian, "song_ind_satu_tambah",     "room_ind_satutambahsatu",  {"play_ind_satutambah", PlayerKind::chaining, ""},                  kNoPlayer,                                        "ind_satu_tambah_satu",     "lirik_satutambah",       "Satu Tambah Satu"},
    {"id_sayangsemuanya",  Collection::indonesian, "song_ind_sayang_semuanya", "room_ind_sayangsemuanya",  {"play_ind_sayangsemuanya", PlayerKind::chaining, ""},              kNoPlayer,                                        "ind_sayang_semuanya",      "lirik_sayangsemuanya",   "Sayang Semuanya"},
    {"id_selamat_pagi",    Collection::indonesian, "song_ind_selamat_pagi",    "room_selamat_pagi",        {"play_ind_selamat_pagi", PlayerKind::chaining, ""},                kNoPlayer,                                        "ind_selamat_pagi",         "lirik_selamat_pagi",     "Selamat Pagi"},
    {"id_semut",           Collection::indonesian, "song_ind_semut",           "room_ind_semut",           {"play_ind_semut", PlayerKind::chaining, ""},                       kNoPlayer,                                        "ind_semut",                "lirik_semut",            "Semut"},
    {"id_sepeda",          Collection::indonesian, "song_ind_sepeda",          "room_ind_sepeda",          {"play_ind_speda", PlayerKind::chaining, ""},                       kNoPlayer,                                        "ind_kring_sepeda",         "lirik_sepeda",           "Kring Kring Ada Sepeda"},
    {"id_tiktik",          Collection::indonesian, "song_ind_tiktik",          "room_ind_tiktik",          {"play_ind_tiktik", PlayerKind::chaining, ""},                      kNoPlayer,                                        "ind_tik_tik_bunyi_hujan",  "lirik_tiktik",           "Tik Tik Tik Bunyi Hujan"},
    {"id_topi_saya",       Collection::indonesian, "song_ind_topi_bundar",     "room_topi_saya",           {"play_ind_topi", PlayerKind::jumping, "room_ind_4sehat"},          kNoPlayer,                                        "ind_topi_saya_bundar",     "lirik_topi",             "Topi Saya Bundar"},
    {"id_ultah",           Collection::indonesian, "song_ind_ulang_tahun",     "room_ind_ultah",           {"play_ind_ultah", PlayerKind::chaining, ""},                       kNoPlayer,                                        "ind_selamat_ultah",        "lirik_ultah",            "Selamat Ulang Tahun"},
    {"en_10little",        Collection::english,    "song_10little",            "room_song_10little",       {"play_10little", PlayerKind::chaining, ""},                        kNoPlayer,                                        "ten_little_indian",        "obj_txt_10little",       "Ten Little Fingers"},
    {"en_3little",         Collection::english,    "song_3kittens",            "room_song_3little",        {"play_3little", PlayerKind::chaining, ""},                         kNoPlayer,                                        "three_little_kittens",     "obj_text_3little",       "Three Little Kittens"},
    {"en_alphabet",        Collection::english,    "song_alphabetsong",        "room_song_alphabet",       {"object_play_alphabet1", PlayerKind::chaining, ""},                kNoPlayer,                                        "alphabet_song",            "obj_text_abc",           "The Alphabet Song"},
    {"en_areyousleeping",  Collection::english,    "song_areyousleeping",      "room_song_areyousleeping", {"play_aresleeping", PlayerKind::chaining, ""},                     {"play_aresleeping_asli", PlayerKind::plain, ""}, "are_you_sleeping",         "obj_text_areyou",        "Are You Sleeping?"},
    {"en_baa",             Collection::english,    "song_baabaa",              "room_song_baa",            {"play_baa", PlayerKind::chaining, ""},                             kNoPlayer,                                        "baba_black_sheep",         "obj_text_baa",           "Baa, Baa, Black Sheep"},
    {"en_bingo",           Collection::english,    "song_bingo",               "room_song_bingo",          {"play_bingo", PlayerKind::chaining, ""},                           kNoPlayer,                                        "BINGO",                    "obj_txt_bingo",          "BINGO"},
    {"en_doremi",          Collection::english,    "song_doremi",              "room_song_doremi",         {"play_doremi", PlayerKind::chaining, ""},                          kNoPlayer,                                        "doremi",                   "obj_txt_doremi",         "Do Re Mi"},
    {"en_finger",          Collection::english,    "song_finger",              "room_song_finger",         {"play_finger", PlayerKind::chaining, ""},                          kNoPlayer,                                        "finger_family",            "obj_txt_finger",         "Finger Family"},
    {"en_five",            Collection::english,    "song_five",                "room_song_five",           {"play_five", PlayerKind::chaining, ""},                            kNoPlayer,                                        "fivelittle",               "obj_text_five",          "Five Little Ducks"},
    {"en_head",            Collection::english,    "song_head",                "room_song_head",           {"play_head", PlayerKind::chaining, ""},                            kNoPlayer,                                        "head_shoulder",            "obj_txt_head",           "Head, Shoulders, Knees & Toes"},
    {"en_hickory",         Collection::english,    "song_hickory",             "room_song_hickory",        {"play_hickory", PlayerKind::chaining, ""},                         kNoPlayer,                                        "hickory",                  "obj_txt_hickory",        "Hickory Dickory Dock"},
    {"en_if_youhappy",     Collection::english,    "song_ifyouhappy",          "room_song_if_youhappy",    {"play_if_you_happy", PlayerKind::chaining, ""},                    kNoPlayer,                                        "if_you_happy",             "obj_text_ifyou_happy",   "If You’re Happy"},
    {"en_itsy",            Collection::english,    "song_itsy",                "room_song_itsy",           {"play_itsy", PlayerKind::chaining, ""},                            kNoPlayer,                                        "itsy_bitsy",               "obj_txt_itsy",           "The Itsy Bitsy Spider"},
    {"en_london",          Collection::english,    "song_london_bridge",       "room_song_london",         {"play_london", PlayerKind::chaining, ""},                          kNoPlayer,                                        "london_bridge",            "obj_text_london",        "London Bridge"},
    {"en_mary",            Collection::english,    "song_mary",                "room_song_mary",           {"play_mary", PlayerKind::chaining, ""},                            kNoPlayer,                                        "mary_had_a_little_lamb",   "obj_text_mary",          "Mary Had a Little Lamb"},
    {"en_oldmcdonald",     Collection::english,    "song_oldmacdonald",        "room_song_oldmcdonald",    {"play_old", PlayerKind::chaining, ""},                             kNoPlayer,                                        "old_macdonald",            "obj_text_old",           "Old MacDonald Had a Farm"},
    {"en_rain",            Collection::english,    "song_rain",                "room_song_rain",           {"play_rain", PlayerKind::chaining, ""},                            kNoPlayer,                                        "rain_goaway",              "obj_text_rain",          "Rain, Rain, Go Away"},
    {"en_rockabye",        Collection::english,    "song_rockabye",            "room_song_rockabye",       {"play_rockabye", PlayerKind::chaining, ""},                        kNoPlayer,                                        "rock_abye",                "obj_text_rockabye",      "Rock-a-bye Baby"},
    {"en_row",             Collection::english,    "song_row",                 "room_song_row",            {"play_row_yourboat", PlayerKind::chaining, ""},                    kNoPlayer,                                        "row_row_yourboat",         "obj_text_row",           "Row, Row, Row Your Boat"},
    {"en_skip",            Collection::english,    "song_skip",                "room_song_skip",           {"play_skip", PlayerKind::chaining, ""},                            kNoPlayer,                                        "skip_to_my_lou",           "obj_txt_skip",           "Skip to My Lou"},
    {"en_thisoldman",      Collection::english,    "song_this_oldman",         "room_song_thisoldman",     {"play_thisoldman", PlayerKind::chaining, ""},                      kNoPlayer,                                        "this_oldman",              "obj_text_thisold",       "This Old Man"},
    {"en_thumbkin",        Collection::english,    "song_thumbkin",            "room_song_thumbkin",       {"play_thumbkin", PlayerKind::jumping, "room_song_areyousleeping"}, kNoPlayer,                                        "thumbkins",                "obj_txt_thumbkin",       "Where Is Thumbkin?"},
    {"en_twinkle",         Collection::english,    "song_twinkle",             "room_song_twinkle",        {"play_twinkle", PlayerKind::chaining, ""},                         kNoPlayer,                                        "twinkle",                  "obj_text_twinkle",       "Twinkle, Twinkle, Little Star"},
    {"en_wheels",          Collection::english,    "song_wheels",              "room_song_wheels",         {"play_wheels", PlayerKind::chaining, ""},                          kNoPlayer,                                        "the_wheel_on_the_bus",     "obj_text_wheels",        "The Wheels on the Bus"},
}};
// clang-format on

/// The row whose song screen is `screen`.
const SongEntry* song_by_screen(std::string_view screen);
/// The row whose list button is `button`.
const SongEntry* song_by_list_button(std::string_view button);
/// The row of a player and that player's own definition (either of a two-player row's players).
struct PlayerLookup {
    // Points at the row inside song_catalogue and not at a copy, so it stays valid for the whole
    // run and is not the caller's to delete. It is null only in a PlayerLookup built with
    // defaults; a value returned by song_by_player() has it set, so callers test the optional. Two
    // players of one song give the same address: play_aresleeping and play_aresleeping_asli both
    // lead to the en_areyousleeping row.
    const SongEntry* song = nullptr;
    // A copy of the definition whose name matched, which spares the caller a second comparison to
    // learn which slot was hit. Read the kind from here and not from song->player: for
    // play_aresleeping_asli this field says plain, while song->player describes play_aresleeping
    // and says chaining. For a main player the two are equal.
    PlayerDef player;
};
// Goes through the rows from the top and compares the main player before the second one in each.
// The first hit ends the search, so a player's name has to be unique across both slots of all
// rows. An unknown name gives an empty optional, and so does an empty name, because unused second
// slots are skipped. For example, play_ind_topi gives the id_topi_saya row with the kind jumping
// and the target room_ind_4sehat.
std::optional<PlayerLookup> song_by_player(std::string_view player);
/// The rows of one collection, in catalogue order.
std::vector<const SongEntry*> songs_of(Collection collection);
/// The row whose lyrics panel is `panel`.
const SongEntry* song_by_panel(std::string_view panel);

}  // namespace lagu
