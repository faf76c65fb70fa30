#include <gtest/gtest.h>

#include <vector>

#include "game/PlayFixture.hpp"
#include "game/stage/IShipReports.hpp"

namespace {

// What the ship said, and how things stood at that moment.
class TRecordingReports final : public IShipReports {
public:
    struct TAdvance {
        double Distance;
        double ShieldTime;
    };
    struct TDestroyed {
        double X, Y;
        int Health;
        bool Blinking;
        int Lives;
    };
    void ShipAdvanced(TPlayer& ship) override { Advances.push_back({ship.Distance, Game.ShieldTime}); }
    void ShipDestroyed() override {
        Destroyed.push_back({Ship->X(), Ship->Y(), Ship->Health, Game.Blinking, Game.Lives});
    }

    TPlayer* Ship = nullptr;
    std::vector<TAdvance> Advances;
    std::vector<TDestroyed> Destroyed;
};

// A second ship in the running stage that reports to a recorder instead of the stage; it is moved
// and hurt by hand.
class ShipReportsTest : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        m_ship = new TPlayer(Engine(), m_reports, 300, 300);
        m_reports.Ship = m_ship;
    }
    TRecordingReports m_reports;
    TPlayer* m_ship = nullptr;
};

// The stage's step comes after the distance has grown and before the shield's time runs down.
TEST_F(ShipReportsTest, EveryMoveReportsTheNewDistanceBeforeTheTimersRun) {
    m_ship->Distance = 5;
    Game.ShieldOn = true;
    Game.ShieldTime = 50;
    m_ship->Move(1.0f);
    m_ship->Move(1.0f);
    ASSERT_EQ(m_reports.Advances.size(), 2u);
    EXPECT_DOUBLE_EQ(m_reports.Advances[0].Distance, 5.01);
    EXPECT_DOUBLE_EQ(m_reports.Advances[0].ShieldTime, 50);
    EXPECT_DOUBLE_EQ(m_reports.Advances[1].Distance, 5.02);
    EXPECT_DOUBLE_EQ(m_reports.Advances[1].ShieldTime, 49.9);
    EXPECT_TRUE(m_reports.Destroyed.empty());
}

// Only the hit that takes the last health is reported, once, with the ship already back in the
// middle; the lives are the receiver's, so the ship leaves them alone.
TEST_F(ShipReportsTest, OnlyTheHitThatEmptiesTheHealthIsReportedAndTheShipIsBackByThen) {
    struct THit {
        int Damage;
        size_t Reports;
    };
    m_ship->Health = 30;
    for (const THit hit : {THit{10, 0}, THit{19, 0}, THit{1, 1}, THit{99, 1}, THit{100, 2}}) {
        SCOPED_TRACE(hit.Damage);
        m_ship->TakeDamage(hit.Damage);
        ASSERT_EQ(m_reports.Destroyed.size(), hit.Reports);
    }
    for (const TRecordingReports::TDestroyed& report : m_reports.Destroyed) {
        EXPECT_EQ(report.X, 350);
        EXPECT_EQ(report.Y, 380);
        EXPECT_EQ(report.Health, 100);
        EXPECT_TRUE(report.Blinking);
        EXPECT_EQ(report.Lives, 3);
    }
    EXPECT_EQ(Game.Lives, 3);
    EXPECT_EQ(Game.GameState, TGameState::Play);
}

}  // namespace
