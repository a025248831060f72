// Tells the host which native methods a class declares, with their JNI signatures, so that the host can find
// their code in the game library it loaded and register it with the JVM (the JVM itself only searches libraries
// loaded through System.load).
package org.standin.host;

import java.lang.reflect.Method;
import java.lang.reflect.Modifier;

public final class NativeLinker {
    private NativeLinker() {}

    // "name signature" for each native method of the class named `slashName` ("com/tolvane/TolvaneSdk"),
    // or null when the class does not exist.
    public static String[] describe(String slashName) {
        Class<?> type;
        try {
            type = Class.forName(slashName.replace('/', '.'), false, NativeLinker.class.getClassLoader());
        } catch (ClassNotFoundException | LinkageError e) {
            return null;
        }
        java.util.ArrayList<String> natives = new java.util.ArrayList<>();
        for (Method method : type.getDeclaredMethods()) {
            if (!Modifier.isNative(method.getModifiers())) continue;
            // A StringBuilder, not +: javac turns + on strings into an invokedynamic call whose first use costs
            // the start-up tens of milliseconds.
            StringBuilder entry = new StringBuilder(method.getName()).append(" (");
            for (Class<?> parameter : method.getParameterTypes()) entry.append(parameter.descriptorString());
            entry.append(')').append(method.getReturnType().descriptorString());
            natives.add(entry.toString());
        }
        java.util.Collections.sort(natives);
        return natives.toArray(new String[0]);
    }
}
