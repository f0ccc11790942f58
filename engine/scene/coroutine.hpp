#pragma once
// The standard coroutine types the routines need, from <coroutine>, or from the
// <experimental/coroutine> of an older libc++ (the browser toolchain's), where its clang looks
// for them instead.
#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace engine::coro
#else
#include <experimental/coroutine>
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace engine::coro
#endif
