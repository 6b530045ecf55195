// The commands of the tour of every screen.

#include "playtest/command.h"
#include "playtest/proofreader.h"

namespace playtest {
namespace {

/// Long enough for a window to pop in.
constexpr double kSettleSec = 0.5;

std::string albumFolder;

const Command kAlbum("album FOLDER",
                     [](Session&, const Arguments& arguments) { albumFolder = arguments.Word(0); });

const Command kProofread("proofread TITLE", [](Session& session, const Arguments& arguments) {
  const std::string& title = arguments.Word(0);
  session.RunSeconds(kSettleSec);
  if (!albumFolder.empty()) {
    Command::RunLine(session, fmt::format("shot \"{}/{}.png\"", albumFolder, title));
  }
  for (const std::string& fault : ProofreadScreen()) Log::Error("{}: {}", title, fault);
  session.CheckErrors();
});

}  // namespace
}  // namespace playtest
