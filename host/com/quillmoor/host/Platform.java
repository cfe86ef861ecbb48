package com.quillmoor.host;

import java.util.List;
import java.util.function.Consumer;

/** The world outside the game: the browser, the store, the ad networks and the social network. */
public interface Platform {
    /** Asks for something that has an outcome. The answer may be given at once, later, or from another thread. */
    void ask(String subject, List<String> details, Consumer<Outcome> answer);

    /** Whether something that not every platform has is there. */
    boolean offers(String feature);

    /** Passes on something that needs no answer. */
    void tell(String subject, List<String> details);

    /** Opens a link that has been checked. */
    void openLink(String link);
}
