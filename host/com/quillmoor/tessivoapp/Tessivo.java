package com.quillmoor.tessivoapp;

import android.os.Bundle;
import com.quillmoor.adhelper.AdHelper;
import com.quillmoor.android.common.Utilities;
import com.quillmoor.common.Common;
import com.quillmoor.facebook.Dialog;
import com.quillmoor.facebook.Request;
import com.quillmoor.facebook.Session;
import com.quillmoor.facebook.WebDialog;
import com.quillmoor.host.Desktop;
import com.quillmoor.host.Host;
import com.quillmoor.host.LaunchException;
import com.quillmoor.host.Options;
import com.quillmoor.twitter.Twitter;
import java.io.File;
import java.util.List;
import java.util.concurrent.CountDownLatch;

/** The activity: it loads the library, runs its entry hook, and then runs its frames on the engine thread. */
public final class Tessivo implements Runnable {
    private static final long ENGINE_STACK_BYTES = 16L << 20;

    /** Counted down once the entry hook has returned, or failed. */
    private final CountDownLatch entry = new CountDownLatch(1);
    /** Written before the count-down, and so seen by the engine thread after it. */
    private boolean entered;

    private Tessivo() {}

    public static void main(String[] arguments) {
        try {
            Options options = Options.parse(arguments);
            if (options.help()) {
                System.out.print(Options.USAGE);
                return;
            }
            Host.start(options, new Desktop());
            new Tessivo().create(options);
        } catch (LaunchException failure) {
            failure.exit();
        }
    }

    /** A desktop has no store to rate the game in. */
    public static void rateMe() {
        Host.tell("rate");
    }

    /** The link that led to this installation, which a packager may give as a system property. */
    public static String getCampaignUri() {
        return System.getProperty("tessivo.campaign", "");
    }

    /** The engine thread. */
    @Override
    public void run() {
        // Reaching the display needs no window, so it goes on while the entry hook runs; the window waits for the hook.
        nativeConnectDisplay();
        if (!awaitEntry()) return;
        String problem = nativeRunFrames(Host.options().width(), Host.options().height());
        if (!problem.isEmpty()) new LaunchException(problem).exit();
        System.exit(0);
    }

    private void create(Options options) throws LaunchException {
        // The library lies beside the jar, and the assets beside their folder.
        File home = new File(System.getProperty("java.class.path")).getAbsoluteFile().getParentFile();
        try {
            System.load(new File(home, "libtessivo.so").getPath());
        } catch (UnsatisfiedLinkError failure) {
            throw new LaunchException("cannot load the game: " + failure.getMessage());
        }
        String assets = new File(home.getParentFile(), "assets").getPath();
        String problem = nativePrepare(assets, options.dataDirectory().getPath(), options.language(), options.verbose());
        if (!problem.isEmpty()) throw new LaunchException(problem);
        new Thread(null, this, "engine", ENGINE_STACK_BYTES).start();
        try {
            AdHelper.registerAll();
            nativeEntry();
            entered = true;
        } finally {
            entry.countDown();
        }
        loadWhatTheLaunchCalls();
    }

    /** Whether the entry hook has run; false when it failed, and the main thread's failure ends the program. */
    private boolean awaitEntry() {
        while (true) {
            try {
                entry.await();
                return entered;
            } catch (InterruptedException ignored) {
                // Nothing interrupts the engine thread but the end of the program.
            }
        }
    }

    /**
     * Loads the classes that the library calls first at launch here, while the engine thread still opens the window,
     * rather than on that thread between the window and the first frame.
     */
    private static void loadWhatTheLaunchCalls() {
        for (Class<?> type : List.of(Common.class, Utilities.class, Session.class, Bundle.class, Request.class,
                WebDialog.class, Dialog.class, Twitter.class)) {
            try {
                Class.forName(type.getName(), true, type.getClassLoader());
            } catch (ClassNotFoundException impossible) {
                throw new AssertionError(impossible);
            }
        }
    }

    /** Returns what is wrong with the surroundings, or nothing. */
    private static native String nativePrepare(String assets, String dataDirectory, String language, boolean verbose);

    private native void nativeEntry();

    /** Starts SDL's video on the calling thread, which then opens the window; leaves what fails for the window. */
    private static native void nativeConnectDisplay();

    /** Returns when the window has closed: nothing, or why it could not open. */
    private static native String nativeRunFrames(int width, int height);
}
