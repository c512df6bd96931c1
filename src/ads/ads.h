// Ad placements (banners and interstitials) and the companion-app store link.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "ads/ads_config.h"
#include "runtime/control.h"
#include "shell/app_state.h"

namespace lagu {

/// A `banner_placement` row.
struct BannerRow {
    std::string_view name;
    std::string_view unit;  ///< banner unit identifier
    int size_code;          ///< the kit's banner size code, passed on unchanged
};

// clang-format off
inline constexpr std::array<BannerRow, 2> banner_placements{{
    {"o_ads_new_new", config::banner_unit_main,  6},
    {"o_ads",         config::banner_unit_small, 1},
}};
// clang-format on

/// Puts a banner flush into the display's bottom-right corner when its screen starts.
class BannerPlacement final : public Control {
public:
    BannerPlacement(AppState& app, const BannerRow& row) : app_(app), row_(row) {}
    void create() override;

private:
    AppState& app_;
    const BannerRow& row_;
};

/// An `interstitial_placement` row.
struct InterstitialRow {
    std::string_view name;
    std::string_view unit;  ///< interstitial unit identifier
};

// clang-format off
inline constexpr std::array<InterstitialRow, 2> interstitial_placements{{
    {"o_inter_new", config::interstitial_unit_main},
    {"o_inter",     config::interstitial_unit_small},
}};
// clang-format on

/// Frames between loading an interstitial and asking the kit to show it.
inline constexpr int kInterstitialDelay = 3;

/// Loads an interstitial on Android and iOS and shows it three frames later. It has no parent
/// kind of its own: the parent steps run the plain control's handlers, which do nothing.
class InterstitialPlacement final : public Control {
public:
    explicit InterstitialPlacement(const InterstitialRow& row) : row_(row) {}
    void create() override;
    void timer() override;

private:
    bool mobile() const;
    const InterstitialRow& row_;
};

/// Name of the companion-app button.
inline constexpr std::string_view kCompanionButton = "obj_companion_app";

/// The store address of the companion app: "https://" host "/store/apps/details?id=" and the
/// identifier, percent-encoded as a query value.
std::string companion_store_url(std::string_view host, std::string_view app_id);
/// Percent-encodes everything but the unreserved characters A-Z a-z 0-9 - . _ ~.
std::string percent_encode(std::string_view value);

/// Opens the companion app's store page on a press.
class CompanionButton final : public Control {
public:
    void press() override;
};

}  // namespace lagu
