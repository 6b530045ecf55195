/*
 * Starts the runtime with a small square screen, gathers its error messages and adds the test
 * pictures.
 */
#include "drawing_fixture.h"

#include "engine/base/resources.h"

DrawingTest::DrawingTest()
    : runtime({.screenWidth = kSide, .screenHeight = kSide, .logSink = [this](const auto& message) {
                 // The list is declared before the runtime, so it exists whenever the runtime
                 // logs.
                 if (message.IsError()) errors.push_back(message.text);
               }}) {
  PictureLibrary::Instance().AddFolder(Resources::Root() / "test_art");
}
