package com.quillmoor.host;

import java.util.ArrayDeque;
import java.util.List;
import java.util.Queue;
import java.util.function.Consumer;

/** What the host's classes share: the options, the way out to the platform, and the way back into the library. */
public final class Host {
    private static final Queue<Runnable> ANSWERS = new ArrayDeque<>();

    private static Options options;
    private static Platform platform;

    private Host() {}

    public static void start(Options chosenOptions, Platform chosenPlatform) {
        options = chosenOptions;
        platform = chosenPlatform;
    }

    public static Options options() {
        return options;
    }

    public static Platform platform() {
        return platform;
    }

    /**
     * Asks the platform for something. The answer runs on the engine thread in a later frame, never inside this call,
     * because the library stores its promise only after the call has returned.
     */
    public static void ask(String subject, List<String> details, Consumer<Outcome> answer) {
        logDebug("Host is asked for " + subject);
        platform.ask(subject, details, outcome -> post(() -> answer.accept(outcome)));
    }

    public static void tell(String subject, String... details) {
        platform.tell(subject, List.of(details));
    }

    /** Runs a call into the library on the engine thread, before the next frame. Any thread may post. */
    public static void post(Runnable call) {
        synchronized (ANSWERS) {
            ANSWERS.add(call);
        }
    }

    /** The library calls this before each frame. What is posted meanwhile waits for the next one. */
    public static void deliverAnswers() {
        int due;
        synchronized (ANSWERS) {
            due = ANSWERS.size();
        }
        for (; due > 0; --due) {
            Runnable call;
            synchronized (ANSWERS) {
                call = ANSWERS.remove();
            }
            call.run();
        }
    }

    /** Writes to the library's log. */
    public static native void logDebug(String line);

    public static native void logError(String line);
}
