import java.nio.file.Files;
import java.nio.file.Path;

/** The floor for start-up time and memory: a VM that shows an empty window, and then prints its own status. */
public final class BareWindow {
    private BareWindow() {}

    public static void main(String[] arguments) throws Exception {
        System.load(arguments[0]);
        if (!show()) System.exit(1);
        System.out.println("shown");
        System.out.print(new String(Files.readAllBytes(Path.of("/proc/self/status"))));
    }

    private static native boolean show();
}
