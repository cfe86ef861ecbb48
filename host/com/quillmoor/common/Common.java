package com.quillmoor.common;

import com.quillmoor.host.Host;
import com.quillmoor.host.Outcome;
import com.quillmoor.sandbox.SandboxServer;
import java.util.List;
import java.util.Locale;
import java.util.Set;

/** The screen's size, outgoing links and purchases. */
public final class Common {
    private static final int TALLEST_SMALL_WINDOW = 540;
    private static final Set<String> SANDBOX_SERVICES = Set.of("graphUrl", "pictureUrl", "promoUrl");
    private static final Set<String> LINK_SCHEMES =
            Set.of("http", "https", "market", "fb", "twitter", "gplus", "youtube");

    private Common() {}

    public static String getSizeName() {
        return Host.options().height() > TALLEST_SMALL_WINDOW ? "large" : "small";
    }

    /** The address of a service that the game's settings leave empty: the sandbox serves some itself. */
    public static String getServiceAddress(String setting) {
        return Host.options().sandbox() && SANDBOX_SERVICES.contains(setting) ? SandboxServer.address() : "";
    }

    /** Links come from data files and servers, so one that could open a file or start a program is refused. */
    public static void openUrl(String link) {
        String scheme = link.substring(0, Math.max(link.indexOf("://"), 0)).toLowerCase(Locale.ROOT);
        if (LINK_SCHEMES.contains(scheme) && link.chars().noneMatch(Character::isISOControl)) {
            Host.platform().openLink(link);
        } else {
            Host.logDebug("Host does not open this kind of link");
        }
    }

    public static void buyInAppConsumableProduct(String productId) {
        Host.ask("purchase", List.of(productId), outcome -> {
            if (outcome == Outcome.SUCCEEDED) {
                OnConsumableProductPurchaseComplete(productId);
            } else {
                OnConsumableProductPurchaseError(productId);
            }
        });
    }

    /** Writes one of the player's settings. Call it on the engine thread. */
    public static native void updateAndroidPreferences(String key, String value);

    private static native void OnConsumableProductPurchaseComplete(String productId);

    private static native void OnConsumableProductPurchaseError(String productId);
}
