# Texts and addresses fixed per build. The home window's links open only these addresses.
set(NUMARIX_WEB_SITE "https://numarix.example.org" CACHE STRING "Web site shown in the About box")
set(NUMARIX_FACEBOOK_URL "https://www.facebook.com/numarix" CACHE STRING "Address of the first round link button")
set(NUMARIX_TWITTER_URL "https://twitter.com/numarix" CACHE STRING "Address of the second round link button")
set(NUMARIX_GOOGLE_URL "https://numarix.example.org/community" CACHE STRING "Address of the third round link button")
set(NUMARIX_DONATE_URL "https://numarix.example.org/donate" CACHE STRING "Address of the donate button")
set(NUMARIX_COPYRIGHT "(C) 2018-2026 The NUMARIX developers" CACHE STRING "Copyright notice of the About box")
set(NUMARIX_DEVELOPER "The NUMARIX developers" CACHE STRING "Developer named in the About box")
set(NUMARIX_EMAIL_1 "contact@numarix.example.org" CACHE STRING "First contact address of the About box")
set(NUMARIX_EMAIL_2 "support@numarix.example.org" CACHE STRING "Second contact address of the About box")
# Desktop integration: the application's id names its desktop entry, AppStream file and menu
# icon; the AppStream screenshots are docs/*.png published under NUMARIX_SCREENSHOTS_URL.
set(NUMARIX_APP_ID "org.example.numarix" CACHE STRING "Reverse-DNS id of the desktop entry, AppStream file and icon")
set(NUMARIX_SCREENSHOTS_URL "${NUMARIX_WEB_SITE}/screenshots" CACHE STRING "Address under which docs/*.png are published")
set(NUMARIX_LICENSE "LicenseRef-proprietary" CACHE STRING "SPDX license expression of the program (AppStream, package)")
configure_file(${CMAKE_CURRENT_LIST_DIR}/build_settings.h.in ${CMAKE_BINARY_DIR}/generated/build_settings.h @ONLY)
