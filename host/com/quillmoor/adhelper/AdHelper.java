package com.quillmoor.adhelper;

import com.quillmoor.host.Host;
import com.quillmoor.host.Outcome;
import java.util.ArrayList;
import java.util.List;

/**
 * One network's ad, from its loading to its end. The platform is asked for "adLoad" and, for a full-screen ad,
 * "adShow", and is told of "bannerShow" and "bannerHide", each with the helper's name and the ad id first.
 */
public abstract class AdHelper {
    /** An ad that has not ended yet. */
    private static final class Ad {
        final String id;
        boolean loaded;
        boolean wanted;
        boolean showing;

        Ad(String id) {
            this.id = id;
        }
    }

    private boolean banner;
    private Ad current;

    AdHelper() {}

    /** Introduces every helper to the library, once that is loaded. */
    public static void registerAll() {
        AdmobAdHelper.INSTANCE.register(true);
        AmazonAdHelper.INSTANCE.register(true);
        AdMobInterstitialAdHelper.INSTANCE.register(false);
        AmazonInterstitialAdHelper.INSTANCE.register(false);
        AdcolonyInterstitialAdHelper.INSTANCE.register(false);
        ChartBoostAdHelper.INSTANCE.register(false);
        UnityAdHelper.INSTANCE.register(false);
        MmediaAdHelper.INSTANCE.register(false);
    }

    final void load(String adId, String... keys) {
        Ad ad = new Ad(adId);
        current = ad;
        Host.ask("adLoad", details(keys), outcome -> {
            if (ad != current) return;
            if (outcome != Outcome.SUCCEEDED) {
                end(Outcome.REFUSED);
                return;
            }
            ad.loaded = true;
            if (ad.wanted) show();
            AdLoadedCallback(ad.id);
        });
    }

    /** An ad that is still loading is shown when it has loaded. */
    final void show() {
        Ad ad = current;
        if (ad == null || ad.showing) return;
        ad.wanted = true;
        if (!ad.loaded) return;
        ad.showing = true;
        if (banner) {
            Host.platform().tell("bannerShow", details());
        } else {
            Host.ask("adShow", details(), outcome -> {
                if (ad == current) end(outcome);
            });
        }
    }

    /** A full-screen ad that has started is the player's to close. */
    final void hide() {
        if (current == null) return;
        current.wanted = false;
        if (banner && current.showing) {
            current.showing = false;
            Host.platform().tell("bannerHide", details());
        }
    }

    /** What the network still says about the ad is dropped, or it could pass for news of a later ad of that id. */
    final void dispose() {
        current = null;
    }

    final boolean isReady() {
        return current != null && current.loaded;
    }

    abstract void initJNI(Object registered);

    abstract void AdLoadedCallback(String adId);

    abstract void AdCompleteCallback(String adId);

    abstract void AdCancelledCallback(String adId);

    abstract void AdErrorCallback(String adId);

    private void register(boolean servesBanners) {
        banner = servesBanners;
        initJNI(this);
    }

    private void end(Outcome outcome) {
        String adId = current.id;
        current = null;
        switch (outcome) {
            case SUCCEEDED -> AdCompleteCallback(adId);
            case CANCELLED -> AdCancelledCallback(adId);
            case REFUSED -> AdErrorCallback(adId);
        }
    }

    private List<String> details(String... keys) {
        List<String> details = new ArrayList<>(List.of(getClass().getSimpleName(), current.id));
        details.addAll(List.of(keys));
        return details;
    }
}
