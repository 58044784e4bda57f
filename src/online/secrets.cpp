/*
 * Makes random hexadecimal secrets, quick digests and salted Argon2id hashes of passwords, and
 * checks passwords against such hashes. HashPassword writes its costs and salt into the text that
 * it returns; PasswordMatches parses them out again and repeats the hash with them. Both go
 * through one Argon2id call, whose working memory comes from the thread's current
 * KeptHashingMemory, or from malloc when there is none.
 */
#include "online/secrets.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <new>
#include <optional>
#include <stdexcept>
#include <utility>

#include <argon2.h>
#include <fmt/core.h>
#include <sodium.h>

#include "base/bytes.h"

namespace plinth::online {
namespace {

void StartSodium() {
    static const bool started = sodium_init() >= 0;
    if (!started) throw std::runtime_error("There is no source of random numbers.");
}

std::string ToHex(ByteView bytes) {
    std::string hex(2 * bytes.size(), '\0');
    // A terminating zero is written too, hence the + 1; it lands on the string's own. Eight bytes
    // give 16 digits.
    sodium_bin2hex(hex.data(), hex.size() + 1, bytes.data(), bytes.size());
    return hex;
}

constexpr int kBase64 = sodium_base64_VARIANT_ORIGINAL_NO_PADDING;
constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kHashBytes = 32;
/// The costs of a new hash: two passes over 64 MiB, in one lane. No hash of ours ever asked for more, so a stored one
/// that does is damaged, and is refused before it takes memory that its thread would keep.
constexpr std::uint32_t kPasses = 2;
constexpr std::uint32_t kKibibytes = 65536;

// Argon2's callbacks get no pointer of ours, so they find the kept memory through their thread;
// null means malloc and free. It must not change between the two callbacks of one hash.
thread_local KeptHashingMemory* t_kept = nullptr;

int TakeMemory(std::uint8_t** memory, std::size_t bytes) {
    *memory = t_kept ? t_kept->Take(bytes) : static_cast<std::uint8_t*>(std::malloc(bytes));  // NOLINT
    return *memory ? ARGON2_OK : ARGON2_MEMORY_ALLOCATION_ERROR;
}

void GiveMemoryBack(std::uint8_t* memory, std::size_t /*bytes*/) {
    if (!t_kept) std::free(memory);  // NOLINT
}

std::string ToBase64(ByteView bytes) {
    std::string text(sodium_base64_ENCODED_LEN(bytes.size(), kBase64), '\0');
    sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(), kBase64);
    // The encoded length counts a terminating zero, dropped here: 16 bytes take 23 characters, of
    // which 22 are text.
    text.pop_back();
    return text;
}

std::optional<Bytes> FromBase64(std::string_view text, std::size_t mostBytes) {
    Bytes bytes(mostBytes);
    std::size_t length = 0;
    const char* end = nullptr;
    // Given `end`, the decoder stops at a foreign character without failing, so the text must also
    // have been read to its end. More than `mostBytes` bytes fail.
    if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &length, &end, kBase64) != 0 ||
        end != text.data() + text.size()) {
        return std::nullopt;
    }
    bytes.resize(length);
    return bytes;
}

/// The parts of a hash as it is stored: "$argon2id$v=19$m=<KiB>,t=<passes>,p=1$<salt>$<hash>", in Base64.
struct StoredHash {
    std::uint32_t kibibytes = 0;
    std::uint32_t passes = 0;
    Bytes salt;
    Bytes hash;
};

/// Takes `prefix` and a number from the front of `text`.
bool TakeNumber(std::string_view& text, std::string_view prefix, std::uint32_t& number) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    // Takes "65536" from "65536,t=2" and leaves ",t=2". No digits, or a number past 32 bits, is an
    // error; `text` is shortened even then.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    text.remove_prefix(end - text.data());
    return error == std::errc{};
}

std::optional<StoredHash> Parse(std::string_view text) {
    StoredHash stored;
    std::uint32_t version = 0;
    std::uint32_t lanes = 0;
    if (!TakeNumber(text, "$argon2id$v=", version) || version != ARGON2_VERSION_13 ||
        !TakeNumber(text, "$m=", stored.kibibytes) || !TakeNumber(text, ",t=", stored.passes) ||
        !TakeNumber(text, ",p=", lanes) || lanes != 1 || !text.starts_with('$')) {
        return std::nullopt;
    }
    // Only the upper bounds are checked here. Costs too low for Argon2 make argon2_ctx fail, and
    // then no password matches.
    if (stored.kibibytes > kKibibytes || stored.passes > kPasses) return std::nullopt;
    text.remove_prefix(1);
    const std::size_t dollar = text.find('$');
    if (dollar == std::string_view::npos) return std::nullopt;
    auto salt = FromBase64(text.substr(0, dollar), 64);
    auto hash = FromBase64(text.substr(dollar + 1), 64);
    if (!salt || !hash || salt->size() < ARGON2_MIN_SALT_LENGTH || hash->size() < ARGON2_MIN_OUTLEN) {
        return std::nullopt;
    }
    stored.salt = std::move(*salt);
    stored.hash = std::move(*hash);
    return stored;
}

/// False when the costs are out of bounds; fails only for want of memory.
bool Argon2id(std::string_view password, const StoredHash& costs, ByteView salt, std::span<std::uint8_t> out) {
    // A copy, since ARGON2_FLAG_CLEAR_PASSWORD has Argon2 wipe the password it is given, and the
    // caller's must stay whole.
    Bytes passwordBytes(AsBytes(password).begin(), AsBytes(password).end());
    Bytes saltBytes(salt.begin(), salt.end());
    argon2_context context{};
    context.out = out.data();
    context.outlen = static_cast<std::uint32_t>(out.size());
    context.pwd = passwordBytes.data();
    context.pwdlen = static_cast<std::uint32_t>(passwordBytes.size());
    context.salt = saltBytes.data();
    context.saltlen = static_cast<std::uint32_t>(saltBytes.size());
    context.t_cost = costs.passes;
    context.m_cost = costs.kibibytes;
    context.lanes = 1;
    context.threads = 1;
    context.version = ARGON2_VERSION_13;
    context.allocate_cbk = TakeMemory;
    context.free_cbk = GiveMemoryBack;
    context.flags = ARGON2_FLAG_CLEAR_PASSWORD;
    const int result = argon2_ctx(&context, Argon2_id);
    // Thrown rather than returned as false, which PasswordMatches would pass on as a wrong
    // password whenever memory ran short.
    if (result == ARGON2_MEMORY_ALLOCATION_ERROR) throw std::bad_alloc();
    return result == ARGON2_OK;
}

}  // namespace

// These nest: the innermost serves its thread, and its end brings back the outer one, so they must
// end in reverse order.
KeptHashingMemory::KeptHashingMemory() : _outer(std::exchange(t_kept, this)) {}

KeptHashingMemory::~KeptHashingMemory() { t_kept = _outer; }

std::uint8_t* KeptHashingMemory::Take(std::size_t bytes) noexcept {
    if (bytes > _bytes) {
        // The old block goes first, so that the two are never held at once. After a failure the
        // size is 0, and the next call tries again.
        _memory.reset();
        _memory.reset(new (std::nothrow) std::uint8_t[bytes]);
        _bytes = _memory ? bytes : 0;
    }
    return _memory.get();
}

std::string RandomHex(std::size_t bytes) {
    StartSodium();
    Bytes random(bytes);
    randombytes_buf(random.data(), random.size());
    return ToHex(random);
}

std::string Digest(std::string_view secret) {
    StartSodium();
    std::array<std::uint8_t, crypto_generichash_BYTES> hash{};
    crypto_generichash(hash.data(), hash.size(), AsBytes(secret).data(), secret.size(), nullptr, 0);
    return ToHex(hash);
}

std::string HashPassword(std::string_view password) {
    StartSodium();
    const StoredHash costs{.kibibytes = kKibibytes, .passes = kPasses};
    std::array<std::uint8_t, kSaltBytes> salt{};
    randombytes_buf(salt.data(), salt.size());
    std::array<std::uint8_t, kHashBytes> hash{};
    if (!Argon2id(password, costs, salt, hash)) throw std::runtime_error("The password cannot be hashed.");
    // Parse expects these parts in this order, so the two must change together.
    return fmt::format("$argon2id$v={}$m={},t={},p=1${}${}", static_cast<int>(ARGON2_VERSION_13), kKibibytes, kPasses,
                       ToBase64(salt), ToBase64(hash));
}

bool PasswordMatches(const std::string& hash, std::string_view password) {
    StartSodium();
    const std::optional<StoredHash> stored = Parse(hash);
    if (!stored) return false;
    // As long as the stored hash, because Argon2 mixes the output length into its result: a
    // shorter output is no prefix of a longer one.
    Bytes made(stored->hash.size());
    return Argon2id(password, *stored, stored->salt, made) &&
           sodium_memcmp(made.data(), stored->hash.data(), made.size()) == 0;
}

}  // namespace plinth::online
