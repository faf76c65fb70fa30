/*
 * Checks that components register with their owner. FindSibling must return the owner's first
 * component of a given type in registration order, and a child must see the host that was set on
 * the root.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Core/TComponent.hpp"

namespace {
struct First : TComponent {
    using TComponent::TComponent;
};
struct Second : TComponent {
    using TComponent::TComponent;
};
}  // namespace

TEST(TComponent, SiblingsFindTheFirstOfAKindAndUnregisterOnDestruction) {
    TComponent form(nullptr);
    auto a = std::make_unique<Second>(&form);
    First b(&form);
    auto c = std::make_unique<Second>(&form);
    ASSERT_EQ(form.Components().size(), 3u);
    EXPECT_EQ(b.FindSibling<Second>(), a.get());
    // Destroying a unregisters it, so the later Second, c, becomes the first of its kind.
    a.reset();
    EXPECT_EQ(b.FindSibling<Second>(), c.get());
    EXPECT_EQ(form.Components().size(), 2u);
}

TEST(TComponent, HostComesFromTheRoot) {
    TComponent form(nullptr);
    THost host;
    host.App = reinterpret_cast<IApplication*>(0x1);
    form.SetHost(host);
    TComponent child(&form);
    EXPECT_EQ(child.Host().App, host.App);
}
