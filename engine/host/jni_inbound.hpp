#pragma once
// The texts the Java activity sends to the game through its native method. They may come on any
// Java thread and at any time, also before the game has made its host: those wait here until a
// host attaches and then reach it in the order they came.
#include "engine/host/jni_string.hpp"

namespace engine {

class JniHost;

namespace jni_inbound {

// `host` takes every text from now on, after those that came before it.
void Attach(JniHost& host);
// Texts that come after this wait for the next host.
void Detach(JniHost& host);
// What the native method does with each text it is given.
void Arrive(JavaText arrival);

}  // namespace jni_inbound
}  // namespace engine
