/*
 * Runs the fuzz targets over their stored inputs as ordinary tests and checks that the decoders
 * know each sample reply; a target that finds a broken promise aborts the whole test process.
 */
#include "fuzz/targets/Targets.h"
#include "platform/smartfox/DataObject.h"
#include "poker/protocol/ReplyDecoder.h"
#include "support/Corpus.h"
#include "support/Environment.h"

#include <gtest/gtest.h>

namespace holdem {
namespace {

struct CorpusTest : testing::Test, Environment {};

TEST_F(CorpusTest, EveryTargetSurvivesItsSeedsAndPastFindings)
{
    // Each name also picks the folder of inputs, so it has to match the one under fuzz/corpus.
    const std::pair<const char*, void (*)(const QByteArray&)> targets[] = {
        {"frames", fuzz::frames}, {"answers", fuzz::answers}, {"markup", fuzz::markup}, {"web", fuzz::web}};
    for (const auto& [name, target] : targets) {
        const auto inputs = corpus(name);
        // Without this, an empty folder would pass with nothing run.
        EXPECT_FALSE(inputs.isEmpty()) << name;
        for (const QByteArray& input : inputs)
            target(input);
    }
}

// A sample that the decoders drop would leave its command out of the fuzzer's and the monkey's reach.
TEST_F(CorpusTest, EverySampleAnswerIsUnderstood)
{
    for (const char* file : {"lobby", "table", "hand", "tournament", "social"}) {
        for (const Value& reply : sampleReplies(file)) {
            // The round trip through XML hands the decoder what the reader makes of a reply.
            const QString sent = smartfox::writeDataObject(reply);
            EXPECT_FALSE(decodeReply(smartfox::readDataObject(sent).value()).empty()) << sent.toStdString();
        }
    }
}

} // namespace
} // namespace holdem
