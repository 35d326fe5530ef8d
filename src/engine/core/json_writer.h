#pragma once

// The text end of json.h's record writer; the shortest float forms and the escaping of strings are in
// json_writer.cpp.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace Velmo::Engine::JsonDetail {

// Writes compact JSON; keeps the commas and colons itself. The text grows in a buffer that
// is written through a cursor, so the numbers and keys that make up most of a large save cost a few stores
// each rather than a string append apiece.
class Writer {
public:
    Writer() = default;
    // Room for a text of about this size from the start, so that a writer that knows the size of what it
    // wrote last time grows no buffer.
    explicit Writer(std::size_t expectedSize) { Grow(expectedSize); }

    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void Key(std::string_view key);
    // A key the program spells itself, known to need no escaping (see NeedsNoEscape).
    void PlainKey(std::string_view key) {
        char* at = Room(key.size() + 4);
        if (comma_) *at++ = ',';
        *at++ = '"';
        at = Copy(at, key);
        *at++ = '"';
        *at++ = ':';
        Commit(at);
        comma_ = false;
    }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    void Null() { Word("null"); }
    void Bool(bool value) { Word(value ? std::string_view("true") : std::string_view("false")); }
    void Integer(std::int64_t value);
    // The elements of an array of integers; the lists of claimed levels and the like are long.
    void Integers(const std::int32_t* values, std::size_t count);
    void Float(float value);
    void Double(double value);
    void String(std::string_view value);

    std::string Take() && { return std::string(buffer_.get(), size_); }

private:
    // Where `count` more bytes go; Commit says where the written ones end.
    char* Room(std::size_t count) {
        if (capacity_ - size_ < count) Grow(count);
        return buffer_.get() + size_;
    }
    void Commit(const char* end) { size_ = static_cast<std::size_t>(end - buffer_.get()); }
    void Grow(std::size_t count);
    // Keys and ids are short: those are copied in a few fixed-size moves rather than a call to memcpy.
    static char* Copy(char* at, std::string_view text) {
        const char* from = text.data();
        const std::size_t count = text.size();
        if (count < 4) {
            for (std::size_t index = 0; index < count; ++index) at[index] = from[index];
        } else if (count < 8) {
            Move<4>(at, from);
            Move<4>(at + count - 4, from + count - 4);
        } else if (count < 16) {
            Move<8>(at, from);
            Move<8>(at + count - 8, from + count - 8);
        } else if (count <= 32) {
            Move<16>(at, from);
            Move<16>(at + count - 16, from + count - 16);
        } else {
            std::memcpy(at, from, count);
        }
        return at + count;
    }
    template <std::size_t Count>
    static void Move(char* to, const char* from) {
        char block[Count];
        std::memcpy(block, from, Count);
        std::memcpy(to, block, Count);
    }
    void Open(char bracket) {
        char* at = Room(2);
        if (comma_) *at++ = ',';
        *at++ = bracket;
        Commit(at);
        comma_ = false;
    }
    void Close(char bracket) {
        char* at = Room(1);
        *at++ = bracket;
        Commit(at);
        comma_ = true;
    }
    void Word(std::string_view word) {
        char* at = Room(word.size() + 1);
        if (comma_) *at++ = ',';
        Commit(Copy(at, word));
        comma_ = true;
    }
    // Text known to be valid UTF-8, quoted and escaped.
    void Quoted(std::string_view text);

    // The text is the first size_ bytes; the rest is not yet written, nor set to anything.
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_ = 0;
    std::size_t size_ = 0;
    bool comma_ = false;
};

}  // namespace Velmo::Engine::JsonDetail
