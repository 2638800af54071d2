package jnitest;

/** The test's own natives (in the probe library): outgoing calls by name and what the natives dispatched. */
final class Probe {
    private Probe() {}

    static native void start();

    static native String events();

    static native boolean paused();

    static native String call(String function, String[] arguments);

    static native String repeat(String function, String[] arguments, int times);
}
