#pragma once

#include <cstddef>
#include <string>

// The tuning values of the player's controller and their reader. The values
// come from "controller.xml": the attributes of the root element's first
// `iphone` child. Each value starts at its default and keeps it unless the
// file gives a finite decimal number for it.
class ControllerSettings {
public:
    // The tuning file's name in the writable directory and in the package.
    static constexpr const char* kWritableFile = "controller.xml";
    static constexpr const char* kPackageFile = "common/controller.xml";

    // Minimum distance, points, between the ball and the release point for a launch.
    double distanceToRun = 15.0;
    // Read and kept; no rule of the game uses it.
    double maxspeed = 30.0;
    // Launch speed factor.
    double kSpeed = 0.5;

    // Reads "controller.xml" from the writable directory, or, when that is not
    // an XML document, "common/controller.xml" of the package; when neither
    // reads, the values stay. True when one of the two was read.
    bool load();
    // Reads a document from a file; false (values unchanged) when it cannot be
    // loaded or parsed. A document without an `iphone` child reads (as true) and changes nothing.
    bool loadFile(const std::string& path);
    // Reads a document from memory (any bytes; need not end with a zero), as loadFile.
    bool loadMemory(const char* data, size_t size);
};
