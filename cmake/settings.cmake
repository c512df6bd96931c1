# Build-time settings of the ad placements and the companion-app store link. The defaults are
# neutral test values; a release build sets the publisher's own with -D.
set(LAGU_BANNER_UNIT_MAIN "lagu-test-banner-main" CACHE STRING "Unit identifier of banner o_ads_new_new")
set(LAGU_BANNER_UNIT_SMALL "lagu-test-banner-small" CACHE STRING "Unit identifier of banner o_ads")
set(LAGU_INTERSTITIAL_UNIT_MAIN "lagu-test-interstitial-main" CACHE STRING "Unit identifier of interstitial o_inter_new")
set(LAGU_INTERSTITIAL_UNIT_SMALL "lagu-test-interstitial-small" CACHE STRING "Unit identifier of interstitial o_inter")
set(LAGU_STORE_WEB_HOST "store.example.org" CACHE STRING "Web host of the app store (store_web_host)")
set(LAGU_COMPANION_APP_ID "org.example.lagu.companion" CACHE STRING "Store identifier of the companion app (companion_app_id)")

# The host goes into a web address as it stands: only a plain host name is accepted.
set(_label "[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?")
if(NOT LAGU_STORE_WEB_HOST MATCHES "^${_label}(\\.${_label})*$")
  message(FATAL_ERROR "LAGU_STORE_WEB_HOST must be a plain host name (letters, digits, '-' and '.'), not '${LAGU_STORE_WEB_HOST}'")
endif()
# The identifiers go into C++ string literals: refuse what would end the literal.
foreach(_v LAGU_BANNER_UNIT_MAIN LAGU_BANNER_UNIT_SMALL LAGU_INTERSTITIAL_UNIT_MAIN
           LAGU_INTERSTITIAL_UNIT_SMALL LAGU_COMPANION_APP_ID)
  if("${${_v}}" MATCHES "[\"\\\\\n\r]" OR "${${_v}}" STREQUAL "")
    message(FATAL_ERROR "${_v} must be non-empty and hold no quote, backslash or line break")
  endif()
endforeach()
configure_file(${CMAKE_SOURCE_DIR}/src/ads/ads_config.h.in ${CMAKE_BINARY_DIR}/generated/ads/ads_config.h @ONLY)
