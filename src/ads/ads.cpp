/*
 * Drives the platform's ad kit from control events: a banner is added and positioned on creation,
 * an interstitial is loaded on creation and shown on its timer, and the companion button opens a
 * percent-encoded store address on a press.
 */
#include "ads/ads.h"

namespace lagu {

void BannerPlacement::create() {
    app_.BANNER_ID = std::string(row_.unit);
    AdKit& kit = platform().ads;
    kit.init(app_.BANNER_ID);
    kit.add_banner(app_.BANNER_ID, row_.size_code);
    const Size display = platform().device.display();
    const Size banner = kit.banner_size();
    // A 320 x 50 banner on a 480 x 800 display goes to (160, 750).
    kit.move_banner(display.w - banner.w, display.h - banner.h);
}

bool InterstitialPlacement::mobile() const {
    OsKind os = platform().device.os();
    return os == OsKind::android || os == OsKind::ios;
}

void InterstitialPlacement::create() {
    platform().ads.init(row_.unit);
    // The kit is initialised on every system; loading and the timer are for mobile only.
    if (!mobile()) return;
    Control::create();
    platform().ads.load_interstitial();
    arm_timer(kInterstitialDelay);
}

void InterstitialPlacement::timer() {
    if (!mobile()) return;
    Control::timer();
    platform().ads.show_interstitial();
}

std::string percent_encode(std::string_view value) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (char ch : value) {
        // Plain char may be signed, and without the cast a byte such as 0xC3 could index hex with
        // a negative number instead of giving %C3.
        auto c = static_cast<unsigned char>(ch);
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                     c == '-' || c == '.' || c == '_' || c == '~';
        if (plain) {
            out += ch;
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string companion_store_url(std::string_view host, std::string_view app_id) {
    return "https://" + std::string(host) + "/store/apps/details?id=" + percent_encode(app_id);
}

void CompanionButton::press() {
    platform().browser.open(companion_store_url(config::store_web_host, config::companion_app_id));
}

}  // namespace lagu
