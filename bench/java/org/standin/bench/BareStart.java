// A class that does nothing: `java` running it is the bare JVM start the host's start is measured against.
package org.standin.bench;

public final class BareStart {
    private BareStart() {}

    public static void main(String[] arguments) {}
}
