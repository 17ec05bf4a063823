/*
 * Composes the session announcement from the envelope codec and a MessageCodec over
 * ContentSessionItem. Both ways of making one start from the private empty constructor, which
 * installs the codecs; the components are then filled by hand or by decodeFrom().
 */
#include "transfer/message/contents_session_message.h"

#include "transfer/message/message.h"

namespace zelvo {

namespace {
using SessionCodec = MessageCodec<ContentSessionItem>;
}  // namespace

ContentsSessionMessage::ContentsSessionMessage()
    : PacketEntity({&BasicCodec::instance(), &SessionCodec::instance()}) {}

ContentsSessionMessage::ContentsSessionMessage(std::int64_t count, QString from, QString sid,
                                               QString to)
    : ContentsSessionMessage() {
  basic().newPacket(std::move(from), QString::fromLatin1(msg_type::kContentsSession),
                    std::move(to));
  ContentSessionItem item;
  item.sid = std::move(sid);
  item.count = count;
  item.portal = QStringLiteral("sharezone");
  message() = std::move(item);
}

BasicComponent& ContentsSessionMessage::basic() { return BasicCodec::instance().component(*this); }

// The reference points into the component, so assigning through it sets what encode() writes.
std::optional<ContentSessionItem>& ContentsSessionMessage::message() {
  return SessionCodec::instance().component(*this).value;
}

std::optional<ContentsSessionMessage> ContentsSessionMessage::fromJson(const Json& map) {
  // Decoding can succeed with message() still none, so callers must test it.
  ContentsSessionMessage message;
  if (!message.decodeFrom(map)) return std::nullopt;
  return message;
}

}  // namespace zelvo
