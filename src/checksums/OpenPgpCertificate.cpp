/*
 * Turns a key file into certificates. ReadOpenPgpCertificates removes the armor if there is any
 * and passes each run of packets to ReadPackets, which feeds them in order to a
 * CertificateBuilder. The builder remembers the current certificate and the part last read,
 * because a signature packet belongs to whatever came before it. Faults are noted, first one kept,
 * while reading goes on, so a result can hold both certificates and a problem.
 */
#include "checksums/OpenPgpCertificate.h"

#include "checksums/OpenPgpArmor.h"
#include "checksums/OpenPgpPackets.h"
#include "checksums/TextBytes.h"

#include <optional>

namespace {

// Builds certificates from packets in order: a public key starts one, and
// what follows belongs to the last key, user ID or subkey read.
class CertificateBuilder {
  public:
    explicit CertificateBuilder(OpenPgpCertificates& out) : out_(out) {}

    void Take(const OpenPgpPacket& packet) {
        switch (packet.tag) {
        case TAG_PUBLIC_KEY:
            StartCertificate(packet.body);
            break;
        case TAG_PUBLIC_SUBKEY:
            AddSubkey(packet.body);
            break;
        case TAG_USER_ID:
            AddUserId(packet.body);
            break;
        case TAG_SIGNATURE:
            AddSignature(packet.body);
            break;
        case TAG_USER_ATTRIBUTE:
            // A photo: its signatures are not ours to keep.
            target_ = Target::Skipped;
            break;
        case TAG_SECRET_KEY:
        case TAG_SECRET_SUBKEY:
            Note(OpenPgpProblem::SecretKey);
            // With no current certificate, the user IDs, subkeys and signatures that follow are
            // dropped until the next public key, rather than added to the certificate before.
            current_ = nullptr;
            break;
        // These leave the target alone, so a signature after a trust packet still goes to the user
        // ID or key before it.
        case TAG_TRUST:
        case TAG_MARKER:
        case TAG_PADDING:
            break;
        default:
            Note(OpenPgpProblem::UnexpectedPacket);
            break;
        }
    }

    void Note(OpenPgpProblem problem) {
        if (out_.problem == OpenPgpProblem::None) {
            out_.problem = problem;
        }
    }

  private:
    // Where the next signature goes; Skipped drops it.
    enum class Target { Key, UserId, Subkey, Skipped };

    void StartCertificate(std::span<const uint8_t> body) {
        OpenPgpKey key;
        const OpenPgpProblem problem = ReadOpenPgpKey(body, key);
        if (problem != OpenPgpProblem::None) {
            Note(problem);
            // Without this, the parts of the unreadable key would be added to the previous
            // certificate.
            current_ = nullptr;
            return;
        }
        out_.certificates.push_back(OpenPgpCertificate{std::move(key), {}, {}, {}});
        // Growing the vector can move its elements, so the pointer is taken anew after each
        // push_back; no other code here adds certificates while the builder is in use.
        current_ = &out_.certificates.back();
        target_ = Target::Key;
    }

    void AddSubkey(std::span<const uint8_t> body) {
        if (!current_) {
            return;
        }
        OpenPgpKey key;
        const OpenPgpProblem problem = ReadOpenPgpKey(body, key);
        if (problem != OpenPgpProblem::None) {
            // Its signatures must not land on the subkey before it.
            target_ = Target::Skipped;
            // A subkey of another version is left out silently, while a primary key of another
            // version is noted in StartCertificate.
            if (problem != OpenPgpProblem::UnsupportedVersion) {
                Note(problem);
            }
            return;
        }
        current_->subkeys.push_back(OpenPgpSubkey{std::move(key), {}});
        target_ = Target::Subkey;
    }

    void AddUserId(std::span<const uint8_t> body) {
        if (!current_) {
            return;
        }
        current_->userIds.push_back(OpenPgpUserId{
            std::string(reinterpret_cast<const char*>(body.data()), body.size()), {}});
        target_ = Target::UserId;
    }

    void AddSignature(std::span<const uint8_t> body) {
        if (!current_ || target_ == Target::Skipped) {
            return;
        }
        OpenPgpSignature signature;
        if (ReadOpenPgpSignature(body, signature) != OpenPgpProblem::None) {
            return;
        }
        // The back() calls below need a non-empty list. That holds because UserId and Subkey are
        // set only right after an element is pushed to the current certificate, and a new
        // certificate sets the target back to Key.
        switch (target_) {
        case Target::Key:
            current_->keySignatures.push_back(std::move(signature));
            break;
        case Target::UserId:
            current_->userIds.back().signatures.push_back(std::move(signature));
            break;
        case Target::Subkey:
            current_->subkeys.back().signatures.push_back(std::move(signature));
            break;
        case Target::Skipped:
            break;
        }
    }

    OpenPgpCertificates& out_;
    OpenPgpCertificate* current_ = nullptr; // the last certificate, or none after a fault
    Target target_ = Target::Skipped;
};

// Each run gets its own builder, so packets at the start of one armored block cannot attach to the
// last certificate of the block before.
void ReadPackets(std::span<const uint8_t> bytes, OpenPgpCertificates& out) {
    CertificateBuilder builder(out);
    OpenPgpPacketReader reader(bytes, MAX_KEY_PACKET_BYTES);
    while (const auto packet = reader.Next()) {
        builder.Take(*packet);
    }
    // The loop also ends when the reader meets a fault, so the reader is asked afterwards;
    // certificates read up to that point stay in `out`.
    if (reader.Problem() != OpenPgpProblem::None) {
        builder.Note(reader.Problem());
    }
}

} // namespace

OpenPgpCertificates ReadOpenPgpCertificates(std::string_view bytes) {
    OpenPgpCertificates out;
    if (bytes.size() > MAX_KEY_FILE_BYTES) {
        out.problem = OpenPgpProblem::FileTooLarge;
        return out;
    }
    if (HasArmorBeginLine(bytes, PUBLIC_KEY_LABEL)) {
        const ArmoredBlocks blocks = ReadArmoredBlocks(bytes, PUBLIC_KEY_LABEL, MAX_KEY_FILE_BYTES);
        // Set before the packets are read, so an armor fault takes precedence over any packet
        // fault that Note would record.
        out.problem = blocks.problem;
        for (const std::vector<uint8_t>& block : blocks.blocks) {
            ReadPackets(block, out);
        }
    } else {
        ReadPackets(BytesOf(bytes), out);
    }
    // A more specific reason found earlier is kept.
    if (out.certificates.empty() && out.problem == OpenPgpProblem::None) {
        out.problem = OpenPgpProblem::NoCertificate;
    }
    return out;
}

bool LooksLikeOpenPgpKey(std::string_view bytes) {
    // The search for armor stops at the largest size a key file may have; substr cuts shorter
    // input at its own end.
    if (HasArmorBeginLine(bytes.substr(0, MAX_KEY_FILE_BYTES), PUBLIC_KEY_LABEL)) {
        return true;
    }
    // Only the first packet is looked at, so this does not tell whether the key itself can be
    // read.
    OpenPgpPacketReader reader(BytesOf(bytes), MAX_KEY_PACKET_BYTES);
    const auto first = reader.Next();
    return first && first->tag == TAG_PUBLIC_KEY;
}
