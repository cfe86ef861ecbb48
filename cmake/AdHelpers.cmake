# The host has one helper class for each kind of ad of each network, and JNI wants five exported functions under each
# class's own name. The classes differ in nothing else, so both sides are written out from one template each.
set(TESSIVO_AD_HELPERS
    AdmobAdHelper
    AdMobInterstitialAdHelper
    AmazonAdHelper
    AmazonInterstitialAdHelper
    AdcolonyInterstitialAdHelper
    ChartBoostAdHelper
    UnityAdHelper
    MmediaAdHelper)

# Fills the template in for each helper, as <helper><suffix>, and lists the files in `result`.
function(write_ad_helper_sources result template suffix)
    set(files)
    foreach(AD_HELPER IN LISTS TESSIVO_AD_HELPERS)
        set(file ${CMAKE_CURRENT_BINARY_DIR}/adhelper/${AD_HELPER}${suffix})
        configure_file(${template} ${file} @ONLY)
        list(APPEND files ${file})
    endforeach()
    set(${result} ${files} PARENT_SCOPE)
endfunction()
