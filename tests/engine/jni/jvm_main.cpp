// The JNI tests' main: starts one Java VM in this process, with the activity stand-in on its
// class path, runs the tests, and ends the VM.
#include <gtest/gtest.h>
#include <jni.h>

#include <cstdio>
#include <string>

#include "tests/engine/jni/java_activity.hpp"

namespace {

JavaVM* vm = nullptr;
JNIEnv* mainEnv = nullptr;

}  // namespace

namespace engine::test {

JavaVM& TestVm() { return *vm; }
JNIEnv& MainEnv() { return *mainEnv; }

}  // namespace engine::test

// The stand-in's System.loadLibrary("touchline_jni_test") finds this and takes the library as
// built into the program, so its native method is looked up among the program's own symbols.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad_touchline_jni_test(JavaVM*, void*) { return JNI_VERSION_1_8; }

// The VM does not free what it allocates for itself (through its own allocator) before the
// process ends; under LeakSanitizer that is not ours to report. What our code leaks, also on a
// Java thread, is still reported.
extern "C" const char* __lsan_default_suppressions() { return "leak:os::malloc\nleak:os::strdup\n"; }

// The VM is not built for ThreadSanitizer: its own threads synchronise in ways the sanitizer
// cannot see, so what happens inside it is left out. Our code shares data between threads only
// through its own mutexes, which the sanitizer still checks.
extern "C" const char* __tsan_default_suppressions() { return "called_from_lib:libjvm.so\nrace:libjvm.so\n"; }

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    std::string classPath = "-Djava.class.path=" TOUCHLINE_JNI_TEST_CLASSES;
    // -Xcheck:jni makes the VM stop on JNI misuse (a call with an exception pending, a bad
    // reference). -Xrs leaves the process's own signals to it, and one small heap with the
    // serial collector keeps the VM's threads few under the sanitizers.
    JavaVMOption options[] = {
        {classPath.data(), nullptr},
        {const_cast<char*>("-Xcheck:jni"), nullptr},
        {const_cast<char*>("-Xrs"), nullptr},
        {const_cast<char*>("-XX:+UseSerialGC"), nullptr},
        {const_cast<char*>("-Xmx64m"), nullptr},
    };
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = sizeof(options) / sizeof(options[0]);
    args.options = options;
    args.ignoreUnrecognized = JNI_FALSE;
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&mainEnv), &args) != JNI_OK) {
        std::fprintf(stderr, "cannot start the Java VM\n");
        return 1;
    }
    const int result = RUN_ALL_TESTS();
    vm->DestroyJavaVM();
    return result;
}
