/*
 * Asks the host over one method channel to write or delete cached copies, and unpacks its answers.
 * The requests share a process-wide state whose channel mapper is built at first use and then
 * kept. Photo and video requests also share one helper that reads the host's result map, while the
 * contact request expects a plain text.
 */
#include "file_system/file_system.h"

#include <memory>

#include "common/channel_call.h"
#include "common/channel_names.h"

namespace zelvo {

namespace {

struct State {
  // Null stands for the shared messenger; the choice is made when the mapper is built.
  MethodChannelMessenger* messenger = nullptr;
  std::unique_ptr<MethodChannelMapper> mapper;
};

// Never destroyed: the mapper must not outlive the shared messenger during exit.
State& state() {
  static State* const instance = new State;
  return *instance;
}

QCoro::Task<ChannelAnswer> call(const char* method, QString argument) {
  return channel_call::invoke(FileSystem::channel(), QString::fromLatin1(method), {argument});
}

QCoro::Task<std::optional<Result<QString>>> cacheResult(const char* method, QString assetId) {
  const ChannelAnswer answer = co_await call(method, std::move(assetId));
  const std::optional<QVariantMap> map = answer.asOptional<QVariantMap>();
  // An answer without a map stops here, so fromJson is given only a real map.
  if (!map) co_return std::nullopt;
  co_return Result<QString>::fromJson(*map);
}

}  // namespace

// The messenger is looked at only while no mapper exists. A later change of messenger therefore
// needs the mapper dropped as well, as resetForTesting does.
MethodChannelMapper& FileSystem::channel() {
  State& s = state();
  if (!s.mapper) {
    MethodChannelMessenger& messenger =
        s.messenger ? *s.messenger : MethodChannelMessenger::shared();
    s.mapper = std::make_unique<MethodChannelMapper>(channel_names::kFileCache, messenger);
  }
  return *s.mapper;
}

void FileSystem::resetForTesting(MethodChannelMessenger* messenger) {
  State& s = state();
  // Destroys the mapper, so a reference taken earlier from channel() must not be used after this.
  // The next channel() call builds a new one on the messenger set below.
  s.mapper.reset();
  s.messenger = messenger;
}

QCoro::Task<void> FileSystem::deleteCache(QString cachePath) {
  // Waits for the host's answer but does not read its value.
  co_await call("deleteCache", std::move(cachePath));
}

QCoro::Task<std::optional<QString>> FileSystem::writeContactToCache(QString contactId) {
  // The host's method name is spelled this way.
  co_return (co_await call("wirteContactToCache", std::move(contactId))).asOptional<QString>();
}

QCoro::Task<std::optional<Result<QString>>> FileSystem::writePhotoToCache(QString assetId) {
  return cacheResult("writePhotoToCache", std::move(assetId));
}

QCoro::Task<std::optional<Result<QString>>> FileSystem::writeVideoToCache(QString assetId) {
  return cacheResult("writeVideoToCache", std::move(assetId));
}

QCoro::Task<std::optional<Result<QString>>> FileSystem::writeLivePhotoPhotoPartToCache(
    QString assetId) {
  return cacheResult("writeLivePhotoPhotoPartToCache", std::move(assetId));
}

QCoro::Task<std::optional<Result<QString>>> FileSystem::writeLivePhotoVideoPartToCache(
    QString assetId) {
  // The host's method name is spelled this way.
  return cacheResult("writeLivePhotoVideoPartToCahce", std::move(assetId));
}

}  // namespace zelvo
