// Times whole calls of the DLL against the floor, and checks how time and memory grow with the data.
// A figure that misses its goal is marked; only a call that goes wrong makes the program fail.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <functional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "HeapMeter.h"
#include "Workloads.h"

namespace {

using Action = std::function<void()>;

constexpr int kShortRounds = 1001;
constexpr int kLongRounds = 5;

double MillisecondsOf(const Action& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// The median times of two actions. They take turns, so that a change in the machine's load hits both.
std::pair<double, double> Race(int rounds, const Action& first, const Action& second) {
    std::vector<double> firstTimes;
    std::vector<double> secondTimes;
    for (int round = 0; round < rounds; ++round) {
        firstTimes.push_back(MillisecondsOf(first));
        secondTimes.push_back(MillisecondsOf(second));
    }
    return {Median(firstTimes), Median(secondTimes)};
}

void EndLine(const char* measure, double figure, double goal) {
    std::printf("   %s %.2f   (goal %g%s)\n", measure, figure, goal, figure > goal ? ", MISSED" : "");
    std::fflush(stdout);
}

void Speed(const char* name, Workload workload, int rounds, double goal) {
    Rig rig(std::move(workload));
    Floor floor = rig.WarmUp();
    const auto [call, least] = Race(
        rounds, [&] { rig.Call(); }, [&] { floor.Exchange(); });
    std::printf("%-10s  call %9.3f ms   floor %9.3f ms", name, call, least);
    EndLine("ratio", call / least, goal);
}

/// On the call that also matches each product with its prices, and so has the most ways to go wrong.
void Scaling(const char* name) {
    constexpr int kManyProducts = 4 * kProductCount;
    constexpr double kGoal = 5;
    const Rig few(ProductsA(kProductCount));
    const Rig many(ProductsA(kManyProducts));
    const auto [fewTime, manyTime] = Race(
        kLongRounds, [&] { few.Call(); }, [&] { many.Call(); });
    std::printf("%-10s  %d products in %.0f ms, %d in %.0f ms", name, kProductCount, fewTime, kManyProducts,
                manyTime);
    EndLine("times", manyTime / fewTime, kGoal);
}

void Heap(const char* name, Workload workload) {
    constexpr double kMiB = 1024 * 1024;
    constexpr double kGoal = 8;
    const Rig rig(std::move(workload));
    // Twice, to take in what the handler keeps of one call during the next.
    const double peak = HeapPeakOf([&] {
        rig.Call();
        rig.Call();
    });
    std::printf("heap        %s: peak of %.1f MiB for %.0f MiB", name, peak / kMiB, kAttachmentSize / kMiB);
    EndLine("times", peak / kAttachmentSize, kGoal);
}

struct Benchmark {
    const char* name;
    void (*run)(const char* name);
};

constexpr Benchmark kBenchmarks[] = {
    {"partner", [](const char* name) { Speed(name, Partner(), kShortRounds, 2.5); }},
    {"products", [](const char* name) { Speed(name, Products(kProductCount), kLongRounds, 25); }},
    {"products-a", [](const char* name) { Speed(name, ProductsA(kProductCount), kLongRounds, 30); }},
    {"download", [](const char* name) { Speed(name, Download(), kLongRounds, 6.5); }},
    {"upload", [](const char* name) { Speed(name, Upload(), kLongRounds, 1.8); }},
    {"scaling", Scaling},
    {"heap",
     [](const char*) {
         Heap("download", Download());
         Heap("upload", Upload());
     }},
};

/// All of them for no names; none if a name is unknown.
std::vector<Benchmark> Choose(std::span<char*> names) {
    if (names.empty()) {
        return {std::begin(kBenchmarks), std::end(kBenchmarks)};
    }
    std::vector<Benchmark> chosen;
    for (const std::string_view name : names) {
        const auto* found = std::ranges::find(kBenchmarks, name, &Benchmark::name);
        if (found == std::end(kBenchmarks)) {
            return {};
        }
        chosen.push_back(*found);
    }
    return chosen;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<Benchmark> chosen = Choose({argv + 1, argv + argc});
    if (chosen.empty()) {
        std::fputs("The workloads are:", stderr);
        for (const Benchmark& benchmark : kBenchmarks) {
            std::fprintf(stderr, " %s", benchmark.name);
        }
        std::fputs("\n", stderr);
        return 2;
    }
    try {
        for (const Benchmark& benchmark : chosen) {
            benchmark.run(benchmark.name);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
