/*
 * Loads files from a temporary folder or a scripted web server and checks what reaches the cache,
 * the listeners, the log and the application's failure text. A file under way or in the cache is
 * shared by the loaders that ask for it, so many tests start several loaders before letting the
 * host settle. A cached file finishes a loader inside `startTask`, which makes the order of
 * listening, marking as optional and starting matter. Batches add progress in percent and remember
 * their size between runs.
 */
#include "platform/Bitmap.h"
#include "support/Listener.h"
#include "support/ScriptedServer.h"
#include "support/TestHost.h"
#include "system/config/ConfigManager.h"
#include "system/config/LocalRecord.h"
#include "system/config/Settings.h"
#include "system/load/BatchLoader.h"
#include "system/load/LoadingManager.h"
#include "system/load/loader/GFXLoader.h"
#include "system/load/loader/XMLLoader.h"
#include "system/utils/Globals.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace tobrik {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

// One pixel of 0xFF102030.
const std::string PNG = "\x89\x50\x4E\x47\x0D\x0A\x1A\x0A\x00\x00\x00\x0D\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00"
                        "\x01\x08\x02\x00\x00\x00\x90\x77\x53\xDE\x00\x00\x00\x0C\x49\x44\x41\x54\x78\x9C\x63\x10\x50"
                        "\x30\x00\x00\x00\xA4\x00\x61\x34\x66\x7D\x72\x00\x00\x00\x00\x49\x45\x4E\x44\xAE\x42\x60\x82"s;

class LoadingTest : public testing::Test {
protected:
    static LoadingManager& cache() { return LoadingManager::getInstance(); }

    /// Starts a loader and lets go of it.
    template <class Loader = GFXLoader>
    Weak<Loader> start(std::string_view file, bool optional = false) {
        // This strong reference ends with the function. The weak one returned shows whether
        // anything else still holds the loader.
        const auto loader = make<Loader>(file);
        loader->addXEventListener(Task::FINISHED_EVENT, mFinished);
        if (optional) {
            // Must come before the start, since a loader may be done by the time `startTask`
            // returns.
            loader->setOptional();
        }
        loader->startTask();
        return loader;
    }

    /// Loads two files of 400 and 100 bytes in a batch that expects 1000, and returns its progress reports.
    std::vector<double> runBatch(const std::string& prefix) {
        std::vector<double> percentages;
        test::Listener<XEvent&> progress([&](XEvent& event) { percentages.push_back(*event.getData<double>()); });
        const auto batch = make<BatchLoader>("boot", 1000);
        // The second 400 names the same file as the first. It is loaded and counted once, which
        // leaves 500 bytes in two reports.
        for (const int size : {400, 100, 400}) {
            // A new prefix gives files that are not cached yet, while a used one gives files that
            // are.
            const std::string file = prefix + std::to_string(size) + ".atlas";
            mFolder.write("data/" + file, std::string(size, 'x'));
            batch->addLoader(make<GFXLoader>(file));
        }
        batch->addXEventListener(BatchLoader::EVENT_PROGRESS, progress);
        batch->startTask();
        mHost.settle();
        return percentages;
    }

    test::TemporaryFolder mFolder;
    // Needs `mFolder` to be declared first, because its path is used here.
    test::TestHost mHost{{.dataFolder = mFolder.path("data/")}};
    test::Listener<XEvent&> mFinished;
};

TEST(TaskGroups, CopeWithTasksThatFinishInsideTheirStart) {
    test::Listener<> inner;
    test::Listener<> outer;
    // Empty groups finish inside their own start, so the first child is done before the second has
    // begun. The parent must still report once, after both.
    const auto parallel = make<ParallelTasks>(TaskList{make<ParallelTasks>(), make<SerialTasks>()}, inner);
    const auto serial = make<SerialTasks>(TaskList{parallel, make<ParallelTasks>()}, outer);
    serial->startTask();
    EXPECT_EQ(inner.calls(), 1);
    EXPECT_EQ(outer.calls(), 1);
}

TEST_F(LoadingTest, FileIsFetchedOnceAndLoadersNeedNoOwner) {
    const test::ScriptedServer server([](const auto&) { return test::ScriptedServer::Answer{PNG}; });
    // This root would spoil the address if it were put in front, so the test shows that full
    // addresses are left alone.
    Globals::getInstance().setValue("root", "not/for/addresses");
    const std::string address = server.address() + "/picture";
    const auto first = start(address);
    // Joins the request already under way instead of sending another.
    start(address);
    mHost.settle();
    EXPECT_EQ(mFinished.calls(), 2);
    // Nothing holds the loader once it has finished.
    EXPECT_FALSE(first);

    start(address);
    // The count has risen without settling, because a cached file finishes inside `startTask`.
    EXPECT_EQ(mFinished.calls(), 3);
    EXPECT_EQ(server.calls().size(), 1U);
    EXPECT_EQ(cache().getData<platform::Bitmap>(address)->getPixel32(0, 0), 0xFF102030);
}

TEST_F(LoadingTest, PathIsRootThenQualityThenFile) {
    Globals::getInstance().setValue("root", "mod");
    ConfigManager::getInstance().setData(ConfigManager::ATF_QUALITY, "low/");
    // The quality folder applies to textures only, and the extension counts in any case. This file
    // is looked up as mod/low/a.AtF, the XML file as mod/b.xml.
    mFolder.write("data/mod/low/a.AtF", "texture");
    // The missing space between the attributes must not stop the parser.
    mFolder.write("data/mod/b.xml", R"(<data y="-120"width="250"/>)");
    start("a.AtF");
    start<XMLLoader>("b.xml");
    mHost.settle();
    // The cache key is the name that was asked for, without root or quality.
    EXPECT_EQ(asText(cache().getByteArray("a.AtF")->bytes), "texture");
    EXPECT_EQ(cache().getXML("b.xml")->root().attribute("width"), "250");
    // Asking for a cached file as the wrong kind gives nothing.
    EXPECT_FALSE(cache().getXML("a.AtF"));
}

TEST_F(LoadingTest, BadOptionalFilesAreLoggedAndCanBeTriedAgain) {
    std::string giant = PNG;
    // A single changed byte sets this picture apart from the sound one, and it has to be refused.
    giant[17] = 1;
    const std::string outside = mFolder.write("outside.png", PNG);
    mFolder.write("data/cut.png", PNG.substr(0, 40));
    mFolder.write("data/giant.png", giant);
    for (const std::string& file :
         {"late.png"s, "cut.png"s, "giant.png"s, "../outside.png"s, outside, "file://" + outside, ""s}) {
        const auto loader = start(file, true);
        mHost.settle();
        EXPECT_FALSE(loader) << file;
        // The state goes back to unavailable and not to loading, which is what lets a later loader
        // try again.
        EXPECT_EQ(cache().getDataState(file), DataContainer::DATA_STATE_UNAVAILABLE) << file;
        EXPECT_THAT(mHost.application().traceLines.back(), HasSubstr("Cannot load " + file + ": "));
    }
    EXPECT_EQ(mFinished.calls(), 0);
    // Optional files may fail without ending the game.
    EXPECT_EQ(mHost.application().failure, "");

    mFolder.write("data/late.png", PNG);
    // The same name failed above, and now that the file exists it loads.
    start("late.png");
    mHost.settle();
    EXPECT_EQ(mFinished.calls(), 1);
}

TEST_F(LoadingTest, NeededFileEndsTheGameEvenIfAnOptionalLoaderFetchedIt) {
    mFolder.write("data/broken.xml", "<data>");
    // The optional loader comes first and so does the fetching. The needed one only waits, but its
    // demand decides how the failure is treated.
    start<XMLLoader>("broken.xml", true);
    start<XMLLoader>("broken.xml");
    mHost.settle();
    EXPECT_THAT(mHost.application().failure, HasSubstr("broken.xml"));
}

TEST_F(LoadingTest, WaitingLoaderTakesOverFromADisposedOne) {
    mFolder.write("data/a.atlas", "lines");
    const auto first = start("a.atlas");
    start("a.atlas");
    // Disposes of the loader that began the load while the second waits for it. Only the second
    // may finish, hence one call.
    first->dispose();
    mHost.settle();
    EXPECT_EQ(mFinished.calls(), 1);
    // Never settled, so this load is still open when the fixture is torn down, and shutting down
    // has to cope with that.
    start("still-loading-at-shut-down.atlas");
}

TEST_F(LoadingTest, TransferThatTricklesFromAWebRootFailsAsATimeOut) {
    const test::ScriptedServer server(
        [](const auto&) { return test::ScriptedServer::Answer{.body = std::string(100, 'x'), .bytesPerSecond = 2}; });
    // The limit covers the transfer as a whole, since bytes keep arriving. At 2 bytes a second the
    // 100 would take 50 seconds.
    Settings::get().requestTimeout = 1;
    Globals::getInstance().setValue("root", server.address() + "/data");
    start("slow.atlas");
    const auto begin = std::chrono::steady_clock::now();
    ASSERT_TRUE(mHost.pumpUntil([this] { return !mHost.application().failure.empty(); }));
    // Well under those 50 seconds, so the load was cut off and did not run to its end.
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(10));
    EXPECT_EQ(mHost.application().failure, "Cannot load slow.atlas: Timeout was reached");
}

/// Whether the file is cached when the loader starts, and so finishes inside `startTask`.
class ThrowingUserTest : public LoadingTest, public testing::WithParamInterface<bool> {};

TEST_P(ThrowingUserTest, EndsTheGameWithAMessageThatNamesTheFile) {
    mFolder.write("data/a.xml", "<data/>");
    // With the parameter true, the file is cached first and the listener throws inside
    // `startTask`. Otherwise it throws later, while the host settles. The exception must not
    // escape in either case.
    if (GetParam()) {
        start<XMLLoader>("a.xml");
        mHost.settle();
    }
    test::Listener<XEvent&> user([](XEvent&) { throw std::runtime_error("it lacks uiScreens"); });
    const auto loader = make<XMLLoader>("a.xml");
    loader->addXEventListener(Task::FINISHED_EVENT, user);
    loader->startTask();
    mHost.settle();
    EXPECT_EQ(user.calls(), 1);
    EXPECT_EQ(mHost.application().failure, "Cannot load a.xml: it lacks uiScreens");
}

INSTANTIATE_TEST_SUITE_P(, ThrowingUserTest, testing::Bool());

TEST_F(LoadingTest, AUserWhoThrowsWhileOthersWaitForTheSameFileEndsTheGameAndStopsNoneOfThem) {
    mFolder.write("data/a.xml", "<data/>");
    // As a dependency is, so the failure must be the thrower's own.
    start<XMLLoader>("a.xml", true);
    test::Listener<XEvent&> thrower([](XEvent&) { throw std::runtime_error("it lacks uiScreens"); });
    test::Listener<XEvent&> calm;
    // The thrower starts first, so its exception comes while the calm one may still be waiting.
    for (test::Listener<XEvent&>* user : {&thrower, &calm}) {
        const auto waiting = make<XMLLoader>("a.xml");
        waiting->addXEventListener(Task::FINISHED_EVENT, *user);
        waiting->startTask();
    }
    mHost.settle();
    EXPECT_EQ(thrower.calls(), 1);
    EXPECT_EQ(calm.calls(), 1);
    // The needed loader's failure counts although the optional loader fetched the file.
    EXPECT_EQ(mHost.application().failure, "Cannot load a.xml: it lacks uiScreens");
}

TEST_F(LoadingTest, NamedBatchRemembersItsSize) {
    // Of the 1000 bytes expected, 400 make 40 percent and 500 make 50. The batch then stores 500
    // as its real size.
    EXPECT_EQ(runBatch("a"), (std::vector<double>{40, 50}));
    // The stored 500 replaces the 1000 passed in, so 400 bytes are 80 percent.
    EXPECT_EQ(runBatch("b"), (std::vector<double>{80, 100}));

    // All files are cached by now, so nothing is transferred and a size of 0 is stored. With no
    // size to measure against, the last batch reports no progress.
    runBatch("b");
    EXPECT_EQ(LocalRecord::read()["LoadData"]["boot"], 0);
    EXPECT_THAT(runBatch("c"), testing::IsEmpty());
}

} // namespace
} // namespace tobrik
