#include "engine/store/store.hpp"
namespace engine {
std::unique_ptr<Store> Store::Open(const std::string&) { return std::make_unique<Store>(); }
Store::~Store() = default;
}  // namespace engine
