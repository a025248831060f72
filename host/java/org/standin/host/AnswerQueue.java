// The answers a host's Java class has promised the game, each due a delay of virtual time after it was asked for.
// The class's hostTick moves the queue's clock on by a frame and delivers what has come due, in the order asked.
package org.standin.host;

import java.util.ArrayList;
import java.util.Iterator;
import java.util.List;

public final class AnswerQueue {
    // The frames' durations add up with rounding errors; without this slack a delay of whole frames would end a
    // frame late or not, depending on when it began.
    private static final double DUE_SLACK = 1e-9;

    private static final class Answer {
        final double due;
        final Runnable deliver;

        Answer(double due, Runnable deliver) {
            this.due = due;
            this.deliver = deliver;
        }
    }

    private double virtualSeconds = 0;
    private final List<Answer> answers = new ArrayList<>();

    // Virtual seconds ticked so far.
    public double now() {
        return virtualSeconds;
    }

    // Delivers `deliver` once `delay` seconds of virtual time have passed.
    public void later(double delay, Runnable deliver) {
        answers.add(new Answer(virtualSeconds + delay, deliver));
    }

    // Moves the clock on by dt seconds and delivers the answers that have come due, in the order they were asked
    // for (one asked for by a delivery waits for a later tick).
    public void tick(double dt) {
        virtualSeconds += dt;
        List<Answer> due = new ArrayList<>();
        for (Iterator<Answer> it = answers.iterator(); it.hasNext();) {
            Answer answer = it.next();
            if (answer.due <= virtualSeconds + DUE_SLACK) {
                due.add(answer);
                it.remove();
            }
        }
        for (Answer answer : due) answer.deliver.run();
    }

    // True while an answer is still to be delivered.
    public boolean pending() {
        return !answers.isEmpty();
    }
}
