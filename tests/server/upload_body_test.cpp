/*
 * Tests how an upload body is split into its two version numbers and the save. The save must come
 * back as the very characters that were sent, so the accepted cases vary spacing, number forms and
 * escapes. The refused ones cover broken JSON, saves that are not objects, bad versions and too
 * much nesting.
 */
#include "server/upload_body.h"

#include <gtest/gtest.h>

namespace Velmo::Server {
namespace {

TEST(UploadBody, KeepsTheSaveAsTheExactTextSent) {
    struct Case {
        const char* body;
        const char* save;
    };
    // Parsing and writing the save again would turn 2.50 or 1e3 into another spelling, so these
    // cases compare raw text. Only a key equal to save at the top level counts: neither the key
    // saves nor a string value "save" may be taken for it.
    const Case cases[] = {
        {R"({"expectedVersion":3,"schemaVersion":12,"save":{"a":1}})", R"({"a":1})"},
        {" {\n \"save\" :\t{ \"b\" : [1, 2.50, 1e3] } , \"expectedVersion\":0,\"schemaVersion\":12}\n",
         R"({ "b" : [1, 2.50, 1e3] })"},
        // Braces, brackets and quotes inside strings do not end the object; escapes stay as written.
        {R"({"expectedVersion":0,"schemaVersion":12,"save":{"n":"}]\"{\\","é":"\u00e9"},"x":"save"})",
         R"({"n":"}]\"{\\","é":"\u00e9"})"},
        // A key written with an escape is still the key.
        {R"({"expectedVersion":0,"schemaVersion":12,"s\u0061ve":{}})", "{}"},
        {R"({"saves":{"no":1},"expectedVersion":0,"schemaVersion":12,"save":{"yes":[{}]}})",
         R"({"yes":[{}]})"},
    };
    for (const Case& c : cases) {
        const auto upload = ReadUploadBody(c.body);
        ASSERT_TRUE(upload) << c.body << ": " << upload.Error();
        EXPECT_EQ(upload->save, c.save) << c.body;
    }
    const auto versions = ReadUploadBody(R"({"expectedVersion":7,"schemaVersion":11,"save":{}})");
    ASSERT_TRUE(versions);
    EXPECT_EQ(versions->expectedVersion, 7);
    EXPECT_EQ(versions->schemaVersion, 11);
}

TEST(UploadBody, RefusesWhatIsNotAnUploadOfAnObject) {
    // Versions must be present, whole and not negative. 2147483648 is one more than a signed
    // 32-bit integer holds. A second save key is refused rather than one of the two being picked.
    const char* bodies[] = {
        "",
        "not json",
        "[1,2]",
        R"({"expectedVersion":0,"schemaVersion":12,"save":{"a":1})",  // unclosed
        R"({"expectedVersion":0,"schemaVersion":12,"save":[1]})",
        R"({"expectedVersion":0,"schemaVersion":12,"save":"{}"})",
        R"({"expectedVersion":0,"schemaVersion":12,"save":null})",
        R"({"expectedVersion":0,"schemaVersion":12})",
        R"({"expectedVersion":0,"schemaVersion":12,"save":{},"save":{"b":2}})",
        R"({"expectedVersion":-1,"schemaVersion":12,"save":{}})",
        R"({"expectedVersion":1.5,"schemaVersion":12,"save":{}})",
        R"({"expectedVersion":"1","schemaVersion":12,"save":{}})",
        R"({"expectedVersion":2147483648,"schemaVersion":12,"save":{}})",
        R"({"schemaVersion":12,"save":{}})",
        R"({"expectedVersion":0,"save":{}})",
        "{\"expectedVersion\":0,\"schemaVersion\":12,\"save\":{\"a\":\"\xff\"}}",  // not UTF-8
    };
    for (const char* body : bodies) {
        const auto upload = ReadUploadBody(body);
        EXPECT_FALSE(upload) << body;
        if (!upload) {
            EXPECT_FALSE(upload.Error().empty());
        }
    }
    // Builds a hundred nested objects, closed properly and otherwise valid, so the depth alone is
    // the reason for the refusal.
    std::string deep = R"({"expectedVersion":0,"schemaVersion":12,"save":)";
    for (int i = 0; i < 100; ++i) deep += "{\"a\":";
    deep += "1";
    for (int i = 0; i < 100; ++i) deep += "}";
    deep += "}";
    EXPECT_FALSE(ReadUploadBody(deep));
}

}  // namespace
}  // namespace Velmo::Server
