/*
 * Checks the order in which TVeltoScreen makes and releases the device objects of the components
 * on its form, by role, and when the screen's own events run. Each TLoggingComponent reports one
 * role and logs its init and release steps to a shared list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/VeltoScreen/ScreenFixture.hpp"

namespace {

// A sibling that logs its device steps as "<name>+" (init) and "<name>-" (release).
class TLoggingComponent : public TComponent {
public:
    TLoggingComponent(TComponent* owner, TDeviceRole role, std::string name, std::vector<std::string>& log)
        : TComponent(owner), m_role(role), m_name(std::move(name)), m_log(log) {}
    TDeviceRole DeviceRole() const override { return m_role; }
    void DeviceInit() override { m_log.push_back(m_name + "+"); }
    void DeviceRelease() override { m_log.push_back(m_name + "-"); }

private:
    TDeviceRole m_role;
    std::string m_name;
    std::vector<std::string>& m_log;
};

}  // namespace

class ScreenResources : public ScreenFixture {
protected:
    void AddSiblings() {
        // Created in an order unlike the order of the steps.
        const std::pair<TDeviceRole, const char*> siblings[] = {
            {TDeviceRole::Input, "input"},       {TDeviceRole::GUI, "gui"},
            {TDeviceRole::ImageList, "images"},  {TDeviceRole::BitmapFont, "bitmapfont"},
            {TDeviceRole::SystemFont, "font"},   {TDeviceRole::None, "timer"},
            {TDeviceRole::ImageList, "images2"},
        };
        // The siblings are added after the screen is made, and Initialize still finds them through
        // the form.
        for (const auto& [role, name] : siblings) {
            Siblings.push_back(std::make_unique<TLoggingComponent>(&Form, role, name, Log));
        }
    }

    std::vector<std::string> Log;
    std::vector<std::unique_ptr<TLoggingComponent>> Siblings;
};

TEST_F(ScreenResources, DeviceObjectsAreMadeAndReleasedInRoleOrder) {
    TVeltoScreen& s = MakeScreen();
    AddSiblings();
    s.OnInit = [&] { Log.push_back("OnInit"); };
    s.OnUnInit = [&] { Log.push_back("OnUnInit"); };
    s.Initialize();
    // Image lists come first, in creation order, then input, GUI, bitmap font and system font,
    // with OnInit last; the None-role timer takes no step.
    const std::vector<std::string> init = {"images+",     "images2+", "input+", "gui+",
                                           "bitmapfont+", "font+",    "OnInit"};
    EXPECT_EQ(Log, init);

    Log.clear();
    ASSERT_TRUE(s.ResetDevice());
    // Only the system font, the image lists and the GUI are released, followed by OnUnInit; the
    // reset then makes everything again in the init order.
    std::vector<std::string> reset = {"font-", "images-", "images2-", "gui-", "OnUnInit"};
    reset.insert(reset.end(), init.begin(), init.end());
    EXPECT_EQ(Log, reset);

    Log.clear();
    s.Finalize();
    EXPECT_EQ(Log, (std::vector<std::string>{"font-", "images-", "images2-", "gui-", "OnUnInit"}));
}

TEST_F(ScreenResources, EventsOfTheScreensLife) {
    THost host;
    host.App = &App;
    host.Graphics = &Headless;
    Form.SetHost(host);
    int created = 0;
    {
        // The callback given to the constructor runs during construction. Destroying an
        // initialized screen runs OnUnInit and then OnDestroy.
        TVeltoScreen s(&Form, [&] { ++created; });
        EXPECT_EQ(created, 1);
        s.OnDestroy = [&] { Log.push_back("OnDestroy"); };
        s.OnUnInit = [&] { Log.push_back("OnUnInit"); };
        s.Initialize();
    }
    EXPECT_EQ(Log, (std::vector<std::string>{"OnUnInit", "OnDestroy"}));
}
