#include "app/StartBarrier.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using zl::StartArrival;
using zl::StartBarrier;

namespace {

std::vector<StartArrival> AllArrivals() {
    std::vector<StartArrival> all;
    for (unsigned i = 0; i < zl::kStartArrivalCount; ++i) all.push_back(static_cast<StartArrival>(i));
    return all;
}

struct StartBarrierTest : ::testing::Test {
    StartBarrier barrier;
    int runs = 0;
    void Begin() {
        barrier.Begin([this] { ++runs; });
    }
};

// Whatever the order, the actions wait for the last arrival and run once.
TEST_F(StartBarrierTest, TheActionsRunOnceWhenTheLastArrivalComesInAnyOrder) {
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "reversed" : "in order");
        StartBarrier b;
        int count = 0;
        b.Begin([&] { ++count; });
        auto all = AllArrivals();
        if (reversed) std::reverse(all.begin(), all.end());
        for (std::size_t i = 0; i < all.size(); ++i) {
            EXPECT_EQ(count, 0) << zl::StartArrivalName(all[i]);
            b.Arrive(all[i]);
        }
        EXPECT_EQ(count, 1);
        EXPECT_TRUE(b.Passed());
        // Sections read again after the start are no arrivals of it.
        for (auto a : all) b.Arrive(a);
        EXPECT_EQ(count, 1);
        EXPECT_TRUE(b.Faults().empty());
    }
}

// A part of the start that arrives twice must not stand in for one still missing; one that is no part
// of the start, or comes before it began, is reported as well. None of them runs the actions.
TEST_F(StartBarrierTest, ArrivalsAgainstTheRulesAreFaultsAndRunNothing) {
    barrier.Arrive(StartArrival::ToolbarCreated);
    Begin();
    barrier.Arrive(StartArrival::GeneralSettingsRead);
    barrier.Arrive(StartArrival::GeneralSettingsRead);
    barrier.Arrive(static_cast<StartArrival>(zl::kStartArrivalCount));
    const std::vector<std::string> expected = {
        "arrived before the start began: toolbar created",
        "arrived twice: general settings read",
        "unknown arrival: arrival 7",
    };
    EXPECT_EQ(barrier.Faults(), expected);
    EXPECT_FALSE(barrier.Arrived(StartArrival::ToolbarCreated));
    EXPECT_TRUE(barrier.Arrived(StartArrival::GeneralSettingsRead));
    for (auto a : AllArrivals())
        if (a != StartArrival::GeneralSettingsRead && a != StartArrival::AboutCreated) barrier.Arrive(a);
    EXPECT_EQ(runs, 0);
    barrier.Arrive(StartArrival::AboutCreated);
    EXPECT_EQ(runs, 1);
}

TEST_F(StartBarrierTest, AnAbandonedStartNeverRunsTheActions) {
    Begin();
    barrier.Arrive(StartArrival::ToolbarCreated);
    barrier.Abandon();
    for (auto a : AllArrivals()) barrier.Arrive(a);
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(barrier.Passed());
    EXPECT_TRUE(barrier.Faults().empty());
}

// The last arrival during a hold runs the actions when the hold is released, not before and not twice;
// a hold ended by a failure runs nothing.
TEST_F(StartBarrierTest, AHoldDelaysTheActionsUntilItIsReleased) {
    for (bool released : {true, false}) {
        SCOPED_TRACE(released ? "released" : "ended by a failure");
        StartBarrier b;
        int count = 0;
        b.Begin([&] { ++count; });
        {
            StartBarrier::Hold outer(b);
            {
                StartBarrier::Hold inner(b);
                for (auto a : AllArrivals()) b.Arrive(a);
                EXPECT_TRUE(b.Held());
                if (released) inner.Release();
            }
            EXPECT_EQ(count, 0) << "the outer hold still lasts";
            if (released) outer.Release();
        }
        EXPECT_FALSE(b.Held());
        EXPECT_EQ(count, released ? 1 : 0);
        EXPECT_EQ(b.Passed(), released);
    }
}

// A hold on a start already passed changes nothing.
TEST_F(StartBarrierTest, AHoldAfterTheStartRunsNothing) {
    Begin();
    for (auto a : AllArrivals()) barrier.Arrive(a);
    StartBarrier::Hold hold(barrier);
    hold.Release();
    EXPECT_EQ(runs, 1);
}

}  // namespace
