package com.quillmoor.testing;

import com.quillmoor.adhelper.AdHelper;
import com.quillmoor.host.Desktop;
import com.quillmoor.host.Host;
import com.quillmoor.host.LaunchException;
import com.quillmoor.host.Options;
import com.quillmoor.host.Outcome;
import com.quillmoor.host.Platform;
import java.util.ArrayDeque;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.Queue;
import java.util.function.Consumer;

/** Stands between the host and the desktop: records what is asked, and answers as a test says (support/Jvm.h). */
public final class ScriptedPlatform implements Platform {
    private static final String NEVER = "NEVER";

    private record Script(String outcome, int framesLate) {}

    /** The requests about one subject, and how to answer them. */
    private static final class Subject {
        final List<String> requests = new ArrayList<>();
        final Queue<Script> nextScripts = new ArrayDeque<>();
        final Queue<Consumer<Outcome>> unanswered = new ArrayDeque<>();
        Script standingScript;
        Boolean offered;
    }

    private static final Map<String, Subject> SUBJECTS = new HashMap<>();

    private final Platform desktop = new Desktop();

    private ScriptedPlatform() {}

    public static void install(String library, String[] arguments) throws LaunchException {
        System.load(library);
        SUBJECTS.clear();
        Host.start(Options.parse(arguments), new ScriptedPlatform());
        AdHelper.registerAll();
    }

    public static void script(String subject, String outcome, int framesLate, boolean once) {
        if (once) {
            about(subject).nextScripts.add(new Script(outcome, framesLate));
        } else {
            about(subject).standingScript = new Script(outcome, framesLate);
        }
    }

    public static void offer(String feature, boolean offered) {
        about(feature).offered = offered;
    }

    public static boolean answerOldest(String subject, String outcome) {
        Consumer<Outcome> answer = about(subject).unanswered.poll();
        if (answer != null) answer.accept(Outcome.valueOf(outcome));
        return answer != null;
    }

    /** Each request ends with a zero character. */
    public static String requests(String subject) {
        StringBuilder text = new StringBuilder();
        for (String request : about(subject).requests) text.append(request).append('\0');
        return text.toString();
    }

    @Override
    public void ask(String subjectName, List<String> details, Consumer<Outcome> answer) {
        tell(subjectName, details);
        Subject subject = about(subjectName);
        Script script = subject.nextScripts.isEmpty() ? subject.standingScript : subject.nextScripts.remove();
        if (script == null) {
            desktop.ask(subjectName, details, answer);
        } else if (script.outcome().equals(NEVER)) {
            subject.unanswered.add(answer);
        } else {
            afterFrames(script.framesLate(), () -> answer.accept(Outcome.valueOf(script.outcome())));
        }
    }

    @Override
    public boolean offers(String feature) {
        Boolean offered = about(feature).offered;
        return offered == null ? desktop.offers(feature) : offered;
    }

    @Override
    public void tell(String subject, List<String> details) {
        about(subject).requests.add(String.join(" ", details));
    }

    @Override
    public void openLink(String link) {
        tell("link", List.of(link));
    }

    private static Subject about(String name) {
        return SUBJECTS.computeIfAbsent(name, unused -> new Subject());
    }

    private static void afterFrames(int frames, Runnable step) {
        if (frames <= 0) {
            step.run();
        } else {
            Host.post(() -> afterFrames(frames - 1, step));
        }
    }
}
