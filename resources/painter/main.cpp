// Paints the embedded textures from their recipes. Run it through scripts/paint.
#include <cstdio>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string_view>

#include "resources/painter/lettering.h"
#include "resources/painter/recipe.h"
#include "usage.h"

namespace ozve::painter {
namespace {

// A family like the others, except that jobsNamed() keeps it out of what repaint() writes.
constexpr std::string_view kSamples = "samples";

struct Job {
    // Views a literal in allJobs() or kSamples, which last as long as the program. It also names
    // the folder that repaint() writes to.
    std::string_view family;
    Recipe recipe;
};

std::vector<Job> allJobs() {
    const std::pair<std::string_view, Recipes> families[] = {
        {"basic", basicRecipes()},     {"classic", classicRecipes()},     {"layered", layeredRecipes()},
        {"texture", textureRecipes()}, {"softlight", softlightRecipes()}, {"geometric", geometricRecipes()},
        {kSamples, sampleRecipes()},
    };
    std::vector<Job> jobs;
    for (const auto& [family, recipes] : families) {
        for (const Recipe& recipe : recipes) {
            jobs.push_back({family, recipe});
        }
    }
    return jobs;
}

std::vector<Job> jobsNamed(std::span<const std::string> names, bool withSamples) {
    std::vector<Job> all = allJobs();
    // Dropping the samples before the search makes their family name find no job below, which
    // leads to the message about sheets. A sheet without names leaves them out as well.
    if (names.empty() || !withSamples) std::erase_if(all, [](const Job& job) { return job.family == kSamples; });
    if (names.empty()) return all;

    std::vector<Job> jobs;
    for (const std::string& name : names) {
        const size_t before = jobs.size();
        // The jobs follow the order of the names, and a picture that two names match, such as its
        // family and its own, comes twice.
        std::copy_if(all.begin(), all.end(), std::back_inserter(jobs),
                     [&](const Job& job) { return job.family == name || job.recipe.name == name; });
        if (jobs.size() == before && name == kSamples)
            throw std::invalid_argument("the samples can only go on a sheet");
        if (jobs.size() == before) throw std::invalid_argument("there is no recipe for " + name + "\n" + kUsage);
    }
    return jobs;
}

// Paints each picture, reports what it costs, and passes it to use(job, canvas, stored).
template <class Use>
void paintEach(const std::vector<Job>& jobs, Use use) {
    size_t total = 0;
    for (const Job& job : jobs) {
        const Recipe& recipe = job.recipe;
        std::printf("%-36s %4d x %-4d ", recipe.name.c_str(), recipe.width, recipe.height);
        // The line has no end yet, so without the flush the name might not show until the painting
        // is done.
        std::fflush(stdout);
        Canvas canvas(recipe.width, recipe.height);
        recipe.paint(canvas);
        const StoredPicture stored = store(canvas.pixels(), recipe.storage);
        use(job, canvas, stored);
        const size_t size = stored.bytes.size();
        // 32768 bytes for 256 x 256 pixels come to 4.00 bits a pixel.
        std::printf("%8zu bytes  %5.2f bits a pixel\n", size, 8.0 * double(size) / recipe.width / recipe.height);
        total += size;
    }
    std::printf("%-48s %8zu bytes\n", "in all", total);
}

void repaint(const std::vector<Job>& jobs) {
    paintEach(jobs, [](const Job& job, const Canvas&, const StoredPicture& stored) {
        const std::filesystem::path folder = std::filesystem::path(OZVE_TEXTURES_DIR) / job.family;
        std::filesystem::create_directories(folder);
        writeFile(folder / (job.recipe.name + stored.extension), stored.bytes);
    });
}

// The least whole factor that makes a picture fit a square of side `room`.
int reductionOf(const Recipe& recipe, int room) {
    // Division rounded up: 1000 pixels in a room of 300 give 1299 / 300, so 4. A picture that
    // already fits gets 1 and is not enlarged.
    const auto factor = [room](int size) { return (size + room - 1) / room; };
    return std::max(factor(recipe.width), factor(recipe.height));
}

// Draws a picture reduced by a whole factor, over a chequerboard.
void drawReduced(Raster<Colour>& sheet, int left, int top, const Raster<Colour>& picture, int reduction) {
    // A last, partial block is drawn too, which matches the rounding up of the cells in
    // writeSheet(); at() repeats the edge pixels to fill it.
    for (int y = 0; y * reduction < picture.frame.height; ++y) {
        for (int x = 0; x * reduction < picture.frame.width; ++x) {
            const Colour ground = grey((x / 16 + y / 16) % 2 ? 0.35 : 0.45);
            Colour mean;
            for (int i = 0; i < reduction * reduction; ++i) {
                const Colour above = picture.at(x * reduction + i % reduction, y * reduction + i / reduction);
                // A running mean: the weights 1, 1/2, 1/3 and so on count each pixel equally, and
                // the first replaces the empty start value. Pixels are laid on the ground before
                // they are averaged, so the hidden colour of a transparent one does not leak in.
                mean = mix(mean, blend(ground, above, Blend::normal), 1.0 / (i + 1));
            }
            sheet[{sheet.frame, left + x, top + y}] = mean;
        }
    }
}

// Each picture reduced to fit a cell, and labelled under it with its name and size.
void writeSheet(const std::filesystem::path& path, const std::vector<Job>& jobs) {
    constexpr int kGap = 6;
    constexpr int kWidest = 2400;
    constexpr int kLabelWidth = 200;
    const int count = int(jobs.size());
    // Seven pictures make 3 columns with a room of 800 each. There must be one job at least, or
    // the next line would divide by 0.
    const int columns = int(std::ceil(std::sqrt(count)));
    const int room = kWidest / columns;
    // Small pictures still get a cell 200 pixels wide for the label, or as wide as the room if
    // that is less.
    Frame cell{std::min(kLabelWidth, room), 1};  // the largest picture as it is reduced
    for (const Job& job : jobs) {
        const int reduction = reductionOf(job.recipe, room);
        cell.width = std::max(cell.width, (job.recipe.width + reduction - 1) / reduction);
        cell.height = std::max(cell.height, (job.recipe.height + reduction - 1) / reduction);
    }
    const Frame pitch{cell.width + kGap, cell.height + kLabelHeight + kGap};
    const auto leftOf = [&](int index) { return kGap + index % columns * pitch.width; };
    const auto topOf = [&](int index) { return kGap + index / columns * pitch.height; };
    // The number of rows is rounded up: 7 pictures in 3 columns give 9 / 3. Each pitch ends with a
    // gap, so one more goes before the first.
    Raster<Colour> sheet({kGap + columns * pitch.width, kGap + (count + columns - 1) / columns * pitch.height},
                         grey(0.1));
    // Counted along by the lambda, which relies on paintEach() going through the jobs in order.
    int index = 0;
    paintEach(jobs, [&](const Job& job, const Canvas& canvas, const StoredPicture&) {
        drawReduced(sheet, leftOf(index), topOf(index), canvas.pixels(), reductionOf(job.recipe, room));
        ++index;
    });

    // Labels are drawn into the bytes and not into the colours, so the pictures must all be on the
    // sheet before this conversion.
    std::vector<uint8_t> bytes = pixelsOf(sheet, ColourType::rgb);
    for (index = 0; index < count; ++index) {
        const Recipe& recipe = jobs[index].recipe;
        drawLabel({sheet.frame.width, bytes}, leftOf(index), topOf(index) + cell.height + 4, leftOf(index) + cell.width,
                  recipe.name + " " + std::to_string(recipe.width) + " x " + std::to_string(recipe.height));
    }
    writePng(path, {sheet.frame.width, sheet.frame.height, ColourType::rgb, bytes});
}

// Each picture whole in three widths, and the widest also in quarters, one for each of the engine's bands.
void writeEngineFolder(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    for (const Recipe& recipe : engineRecipes()) {
        const ColourType type = recipe.storage == Storage::rgba ? ColourType::rgba : ColourType::rgb;
        // Each width is painted afresh from the recipe, not scaled down from the widest.
        for (const int width : {recipe.width, 1024, 150}) {
            const int height = recipe.height * width / recipe.width;
            Canvas canvas(width, height);
            recipe.paint(canvas);
            const std::vector<uint8_t> pixels = pixelsOf(canvas.pixels(), type);
            const std::string stem = recipe.name + "_" + std::to_string(width);
            writePng(folder / (stem + ".data"), {width, height, type, pixels});

            const size_t pitch = pixels.size() / height;
            for (int band = 0; band < 4 && width == recipe.width; ++band) {
                // Multiplying before dividing makes the bands meet without a gap or an overlap:
                // 150 rows split at 37, 75 and 112, into 37, 38, 37 and 38.
                const int top = band * height / 4, rows = (band + 1) * height / 4 - top;
                writePng(folder / (stem + "_" + std::to_string(band + 1) + ".data"),
                         {width, rows, type, std::span(pixels).subspan(top * pitch, rows * pitch)});
            }
        }
        std::printf("%s\n", recipe.name.c_str());
    }
}

// A command line that the usage does not allow.
struct UsageError : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

int report(const std::exception& failure, int status) {
    const std::string_view message = failure.what();
    std::fprintf(stderr, "scripts/paint: %s%s", message.data(), message.ends_with('\n') ? "" : "\n");
    return status;
}

void run(std::span<const std::string> arguments) {
    const std::string command = arguments.empty() ? "" : arguments[0];
    if (command == "--help" || command == "-h") {
        std::fputs(kUsage, stdout);
    } else if (command == "--sheet" && arguments.size() >= 2) {
        writeSheet(arguments[1], jobsNamed(arguments.subspan(2), true));
    } else if (command == "--engine" && arguments.size() == 2) {
        writeEngineFolder(arguments[1]);
    } else if (command == "--sheet" || command == "--engine") {
        // Reached only with a wrong number of arguments, as the branches above took the right
        // ones; their order matters.
        throw UsageError(command +
                         (command == "--sheet" ? " takes FILE.png, then the names if any\n" : " takes one FOLDER\n") +
                         kUsage);
    } else if (command.starts_with("-")) {
        throw UsageError("unknown option: " + command + "\n" + kUsage);
    } else {
        // An empty command line ends up here as well and repaints everything but the samples.
        repaint(jobsNamed(arguments, false));
    }
}

}  // namespace
}  // namespace ozve::painter

int main(int argc, char** argv) {
    try {
        // The vector lives until run() returns, so the spans over it stay valid throughout.
        ozve::painter::run(std::vector<std::string>(argv + 1, argv + argc));
        return 0;
    } catch (const ozve::painter::UsageError& misuse) {
        // UsageError is itself a std::exception, so its handler has to come first for the status
        // to be 2. An unknown recipe name is a plain invalid_argument and ends with 1.
        return ozve::painter::report(misuse, 2);
    } catch (const std::exception& failure) {
        return ozve::painter::report(failure, 1);
    }
}
