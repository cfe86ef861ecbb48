package com.quillmoor.host;

import java.io.IOException;
import java.util.List;
import java.util.function.Consumer;

/** A desktop has no store, ad network or social login: it refuses them all, or in the sandbox grants them all. */
public final class Desktop implements Platform {
    @Override
    public void ask(String subject, List<String> details, Consumer<Outcome> answer) {
        answer.accept(Host.options().sandbox() ? Outcome.SUCCEEDED : Outcome.REFUSED);
    }

    @Override
    public boolean offers(String feature) {
        return Host.options().sandbox();
    }

    @Override
    public void tell(String subject, List<String> details) {}

    @Override
    public void openLink(String link) {
        try {
            new ProcessBuilder("xdg-open", link)
                    .redirectOutput(ProcessBuilder.Redirect.DISCARD)
                    .redirectError(ProcessBuilder.Redirect.DISCARD)
                    .start()
                    .getOutputStream()
                    .close();
        } catch (IOException failure) {
            Host.logError("Cannot open the link: " + failure.getMessage());
        }
    }
}
