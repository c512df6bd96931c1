#!/usr/bin/env python3
"""Writes the 66 song list button pictures (assets/pictures/<button>.svg, 216 x 92 each).

Each button is a rounded card in its collection's colours (Indonesian warm red/orange, English
blue/teal) with a small picture of the song's subject on a disc at the left and the song's title,
large and dark, beside it. Run from anywhere: python3 tools/make_song_buttons.py
"""

from picture_kit import (COLLECTIONS, INK, at, circle, document, fit, rect, text_block,
                         write_picture)
from song_icons import ICONS

WIDTH, HEIGHT = 216, 92

# One row per button: (button name, title as a child knows it, subject picture).
SONG_BUTTONS = [
    ("song_ind_dua_mata",        "Dua Mata Saya",              "two_eyes"),
    ("song_ind_4sehat",          "Empat Sehat Lima Sempurna",  "meal"),
    ("song_ind_ambilkan_bulan",  "Ambilkan Bulan",             "full_moon"),
    ("song_ind_anak_ayam",       "Anak Ayam",                  "chick"),
    ("song_ind_anak_kambing",    "Anak Kambing Saya",          "goat"),
    ("song_ind_anak_sehat",      "Anak Sehat",                 "happy_apple"),
    ("song_ind_balonku",         "Balonku",                    "balloons"),
    ("song_ind_banguntidur",     "Bangun Tidur",               "alarm_clock"),
    ("song_ind_baso",            "Tukang Baso",                "bakso"),
    ("song_ind_naik_beca",       "Naik Becak",                 "becak"),
    ("song_ind_bila_kuingat",    "Bila Kuingat",               "mother_child"),
    ("song_ind_bintang_kecil",   "Bintang Kecil",              "small_stars"),
    ("song_ind_burung_kakaktua", "Burung Kakaktua",            "cockatoo"),
    ("song_ind_burung_kenari",   "Burung Kenari",              "canary"),
    ("song_ind_cicak",           "Cicak di Dinding",           "gecko"),
    ("song_ind_delman",          "Naik Delman",                "horse"),
    ("song_ind_disini_senang",   "Di Sini Senang",             "two_happy_faces"),
    ("song_ind_gelang",          "Gelang Sipaku Gelang",       "bracelet"),
    ("song_ind_kapiten",         "Aku Seorang Kapiten",        "captain_hat"),
    ("song_ind_kasih_ibu",       "Kasih Ibu",                  "big_heart"),
    ("song_ind_kebunku",         "Lihat Kebunku",              "garden"),
    ("song_ind_keretaapi",       "Naik Kereta Api",            "train"),
    ("song_ind_kupu2",           "Kupu-Kupu yang Lucu",        "butterfly"),
    ("song_ind_libur",           "Libur Telah Tiba",           "suitcase"),
    ("song_ind_lingkaran",       "Lingkaran Kecil",            "circles"),
    ("song_ind_makan_apa",       "Makan Apa",                  "plate_egg"),
    ("song_ind_menanam_jagung",  "Menanam Jagung",             "corn"),
    ("song_ind_naik_gunung",     "Naik-Naik ke Puncak Gunung", "mountains"),
    ("song_ind_nama_hari",       "Nama Hari",                  "calendar"),
    ("song_ind_nina_bobo",       "Nina Bobo",                  "sleepy_moon"),
    ("song_ind_pelangi",         "Pelangi",                    "rainbow"),
    ("song_ind_pokame",          "Pok Ame Ame",                "clapping"),
    ("song_ind_potong_bebek",    "Potong Bebek Angsa",         "duck"),
    ("song_ind_sangkodok",       "Sang Kodok",                 "frog"),
    ("song_ind_satu_tambah",     "Satu Tambah Satu",           "one_plus_one"),
    ("song_ind_sayang_semuanya", "Sayang Semuanya",            "three_hearts"),
    ("song_ind_selamat_pagi",    "Selamat Pagi",               "sunrise"),
    ("song_ind_semut",           "Semut-Semut Kecil",          "ant"),
    ("song_ind_sepeda",          "Kring Kring Sepeda",         "bicycle"),
    ("song_ind_tiktik",          "Tik Tik Bunyi Hujan",        "rain_cloud"),
    ("song_ind_topi_bundar",     "Topi Saya Bundar",           "round_hat"),
    ("song_ind_ulang_tahun",     "Selamat Ulang Tahun",        "birthday_cake"),
    ("song_10little",            "Ten Little Fingers",         "two_hands"),
    ("song_3kittens",            "Three Little Kittens",       "kitten"),
    ("song_alphabetsong",        "The Alphabet Song",          "abc_blocks"),
    ("song_areyousleeping",      "Are You Sleeping",           "bell"),
    ("song_baabaa",              "Baa Baa Black Sheep",        "black_sheep"),
    ("song_bingo",               "Bingo",                      "dog"),
    ("song_doremi",              "Do Re Mi",                   "do_re_mi"),
    ("song_finger",              "Finger Family",              "finger_family"),
    ("song_five",                "Five Little Monkeys",        "monkey"),
    ("song_head",                "Head, Shoulders, Knees & Toes", "child"),
    ("song_hickory",             "Hickory Dickory Dock",       "grandfather_clock"),
    ("song_ifyouhappy",          "If You're Happy",            "big_smiley"),
    ("song_itsy",                "Itsy Bitsy Spider",          "spider"),
    ("song_london_bridge",       "London Bridge",              "bridge"),
    ("song_mary",                "Mary Had a Little Lamb",     "lamb"),
    ("song_oldmacdonald",        "Old MacDonald",              "barn"),
    ("song_rain",                "Rain, Rain, Go Away",        "umbrella"),
    ("song_rockabye",            "Rock-a-bye Baby",            "cradle"),
    ("song_row",                 "Row, Row, Row Your Boat",    "rowboat"),
    ("song_skip",                "Skip to My Lou",             "skipping_shoes"),
    ("song_this_oldman",         "This Old Man",               "bone"),
    ("song_thumbkin",            "Where Is Thumbkin",          "thumbs_up"),
    ("song_twinkle",             "Twinkle Twinkle Little Star", "twinkle_star"),
    ("song_wheels",              "The Wheels on the Bus",      "bus"),
]

# Card geometry: the card face spans y 2..86 with a darker lip below it down to y 90; the
# subject sits on a disc at the left and the title fills the rest.
DISC_X, DISC_Y, DISC_R = 40, 44, 31
TEXT_LEFT, TEXT_RIGHT = 76, 208


def collection_of(button):
    return "ind" if button.startswith("song_ind_") else "en"


def button_picture(button, title, icon):
    colours = COLLECTIONS[collection_of(button)]
    draw, disc = ICONS[icon]
    size, lines = fit(title, TEXT_RIGHT - TEXT_LEFT, 74)
    body = [
        rect(2, 6, WIDTH - 4, 84, rx=20, fill=colours["shadow"]),
        rect(2, 2, WIDTH - 4, 84, rx=20, fill=colours["card"], stroke=colours["edge"],
             stroke_width=3),
        circle(DISC_X, DISC_Y, DISC_R, fill=disc or colours["disc"]),
        at(DISC_X - 32, DISC_Y - 32, draw()),
        text_block((TEXT_LEFT + TEXT_RIGHT) / 2, DISC_Y, size, lines, fill=INK),
    ]
    return document(WIDTH, HEIGHT, body, comment=f"song list button: {title}")


def main():
    names = [row[0] for row in SONG_BUTTONS]
    assert len(names) == len(set(names)) == 66, "one row per song list button"
    for button, title, icon in SONG_BUTTONS:
        write_picture(button, button_picture(button, title, icon))


if __name__ == "__main__":
    main()
