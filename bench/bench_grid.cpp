// Grid set-up work that grows with the size of a construction: the Cuthill-McKee
// renumbering of the solver's grid, the rectangle decomposition of a region of cells, and
// the peak memory of the grid generator program per element it produces.
// Run: build-bench/bench/bench_grid (Release build with -DHYGRION_BUILD_BENCHMARKS=ON)

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <KOR_MessageHandler.h>
#include <KOR_MessageHandlerRegistry.h>
#include <KORNUM_CuthillMcKee.h>
#include <KORNUM_RectangleDecomposition.h>

namespace {

/*! An nx x ny x nz block of nodes, numbered with x fastest; neighbours in the order
	i-1, i+1, j-1, j+1, k-1, k+1, as the solver's model fills them.
*/
KORNUM::Grid blockGrid(unsigned int nx, unsigned int ny, unsigned int nz) {
	KORNUM::Grid g;
	const std::size_t n = std::size_t(nx) * ny * nz;
	g.m_neighbors.resize(n);
	g.m_positions.resize(n);
	for (unsigned int k = 0; k < nz; ++k)
		for (unsigned int j = 0; j < ny; ++j)
			for (unsigned int i = 0; i < nx; ++i) {
				const unsigned int v = (k * ny + j) * nx + i;
				g.m_positions[v] = KOR::point3D<unsigned int>(i, j, k);
				std::vector<unsigned int> & nb = g.m_neighbors[v];
				nb.reserve(6);
				if (i > 0) nb.push_back(v - 1);
				if (i + 1 < nx) nb.push_back(v + 1);
				if (j > 0) nb.push_back(v - nx);
				if (j + 1 < ny) nb.push_back(v + nx);
				if (k > 0) nb.push_back(v - nx * ny);
				if (k + 1 < nz) nb.push_back(v + nx * ny);
			}
	return g;
}

/*! Numbering of a block grid: the whole of Grid::generate (first pass, loop order and one
	Cuthill-McKee pass from every corner node).
*/
void BM_GridNumbering(benchmark::State & state) {
	const KORNUM::Grid filled = blockGrid(static_cast<unsigned int>(state.range(0)),
										  static_cast<unsigned int>(state.range(1)),
										  static_cast<unsigned int>(state.range(2)));
	unsigned int hbw = 0;
	KORNUM::Grid g;
	for (auto _ : state) {
		// a fresh copy for every run; releasing the previous one is not timed either
		state.PauseTiming();
		g = filled;
		state.ResumeTiming();
		g.generate();
		hbw = g.halfBandWidth();
		benchmark::DoNotOptimize(hbw);
	}
	state.counters["nodes"] = static_cast<double>(filled.m_positions.size());
	state.counters["hbw"] = hbw;
}

/*! A staircase of n columns: column i holds the cells of rows 0 .. i; n concave corners. */
std::set<KORNUM::Cell> staircase(unsigned int n) {
	std::set<KORNUM::Cell> cells;
	for (unsigned int i = 0; i < n; ++i)
		for (unsigned int j = 0; j <= i; ++j)
			cells.insert(KORNUM::Cell(i, j));
	return cells;
}

void BM_RectangleDecompositionStaircase(benchmark::State & state) {
	const std::set<KORNUM::Cell> cells = staircase(static_cast<unsigned int>(state.range(0)));
	std::size_t count = 0;
	for (auto _ : state) {
		state.PauseTiming();
		std::set<KORNUM::Cell> work = cells;
		std::set<KORNUM::CellRectangle> rects;
		state.ResumeTiming();
		KORNUM::rectDecomposition(work, rects);
		count = rects.size();
		benchmark::DoNotOptimize(count);
	}
	state.counters["cells"] = static_cast<double>(cells.size());
	state.counters["rectangles"] = static_cast<double>(count);
}


// --- grid generator memory ---

/*! A 3D construction for the grid generator: a wall of two layers (x), ny rows and nz slices
	of 1 cm, a thermal bridge of a third material through the middle rows, interfaces on
	both faces and three element outputs over the whole construction.
*/
std::string wallProject(unsigned int ny, unsigned int nz) {
	std::ostringstream steps;
	std::ostringstream y, z;
	for (unsigned int j = 0; j < ny; ++j)
		y << "0.01 ";
	for (unsigned int k = 0; k < nz; ++k)
		z << "0.01 ";
	const unsigned int y2 = ny - 1, z2 = nz - 1;
	auto range = [](unsigned int x1, unsigned int y1, unsigned int z1, unsigned int x2b, unsigned int y2b,
					unsigned int z2b) {
		std::ostringstream r;
		r << x1 << ' ' << y1 << ' ' << z1 << ' ' << x2b << ' ' << y2b << ' ' << z2b;
		return r.str();
	};
	auto assignment = [](const char * type, const char * location, const std::string & ref, const std::string & r) {
		return std::string("\t\t<Assignment type=\"") + type + "\" location=\"" + location + "\">\n"
			"\t\t\t<Reference>" + ref + "</Reference>\n\t\t\t<Range>" + r + "</Range>\n\t\t</Assignment>\n";
	};
	std::string p =
		"<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
		"<HygrionProject xmlns=\"http://www.hygrion.org/ns/project\" fileVersion=\"6.1\">\n"
		"\t<Materials>\n"
		"\t\t<MaterialReference name=\"Brick\" color=\"#ffb04a30\">Brick.m6</MaterialReference>\n"
		"\t\t<MaterialReference name=\"Plaster\" color=\"#ffe0d8c0\">Plaster.m6</MaterialReference>\n"
		"\t\t<MaterialReference name=\"Concrete\" color=\"#ff808080\">Concrete.m6</MaterialReference>\n"
		"\t</Materials>\n"
		"\t<Discretization>\n"
		"\t\t<XSteps unit=\"m\">0.2 0.05</XSteps>\n"
		"\t\t<YSteps unit=\"m\">" + y.str() + "</YSteps>\n"
		"\t\t<ZSteps unit=\"m\">" + z.str() + "</ZSteps>\n"
		"\t</Discretization>\n"
		"\t<Assignments>\n";
	p += assignment("Material", "Element", "Brick", range(0, 0, 0, 0, y2, z2));
	p += assignment("Material", "Element", "Plaster", range(1, 0, 0, 1, y2, z2));
	p += assignment("Material", "Element", "Concrete", range(0, ny / 2 - 2, 0, 0, ny / 2 + 2, z2));
	p += assignment("Interface", "Left", "Outside", range(0, 0, 0, 0, y2, z2));
	p += assignment("Interface", "Right", "Inside", range(1, 0, 0, 1, y2, z2));
	p += assignment("Output", "Element", "Temperature", range(0, 0, 0, 1, y2, z2));
	p += assignment("Output", "Element", "Moisture", range(0, 0, 0, 1, y2, z2));
	p += assignment("Output", "Element", "Relative humidity", range(0, 0, 0, 1, y2, z2));
	p += "\t</Assignments>\n</HygrionProject>\n";
	return p;
}

/*! What a run of the grid generator gives: its peak resident memory in bytes and the
	number of elements it reports; both 0 when the run failed.
*/
struct DiscretiserRun {
	double peakBytes = 0;
	double elements = 0;
};

DiscretiserRun runDiscretiser(const std::vector<std::string> & args, const std::string & report) {
	std::vector<char *> argv;
	const std::string program = HYGRION_DISCRETISER;
	argv.push_back(const_cast<char *>(program.c_str()));
	for (const std::string & a : args)
		argv.push_back(const_cast<char *>(a.c_str()));
	argv.push_back(nullptr);
	DiscretiserRun run;
	const pid_t pid = ::fork();
	if (pid < 0)
		return run;
	if (pid == 0) {
		if (std::freopen(report.c_str(), "w", stdout) == nullptr || std::freopen("/dev/null", "w", stderr) == nullptr)
			::_exit(127);
		::execv(program.c_str(), argv.data());
		::_exit(127);
	}
	int status = 0;
	struct rusage usage = {};
	if (::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
		return run;
	std::ifstream in(report.c_str());
	std::string line;
	const std::string key = "Elements (all/used): ";
	while (std::getline(in, line))
		if (line.find(key) != std::string::npos)
			run.elements = std::atof(line.c_str() + line.find(key) + key.size());
	run.peakBytes = static_cast<double>(usage.ru_maxrss) * 1024.0;	// kilobytes on Linux
	return run;
}

/*! Peak memory of the grid generator per element of the grid it produces, for the wall of
	ny x nz rows and slices. The figure per element counts the whole process (libraries,
	project, step vectors and the assignment grid).
*/
void discretiserPeakMemory(benchmark::State & state, unsigned int ny, unsigned int nz,
						   const std::vector<std::string> & options)
{
	const char * tmp = std::getenv("TMPDIR");
	const std::string base = std::string(tmp != nullptr && *tmp != 0 ? tmp : "/tmp") + "/bench_grid_"
		+ std::to_string(::getpid());
	const std::string input = base + ".h6p";
	const std::string output = base + "_out.h6p";
	const std::string report = base + ".txt";
	{
		std::ofstream out(input.c_str());
		out << wallProject(ny, nz);
	}
	std::vector<std::string> args = options;
	args.insert(args.end(), {input, "-o", output});
	DiscretiserRun run;
	for (auto _ : state)
		run = runDiscretiser(args, report);
	std::remove(input.c_str());
	std::remove(output.c_str());
	std::remove(report.c_str());
	if (run.peakBytes == 0 || run.elements == 0) {
		state.SkipWithError("the grid generator failed");
		return;
	}
	state.counters["elements"] = run.elements;
	state.counters["peak_MB"] = run.peakBytes / 1048576.0;
	state.counters["bytes_per_element"] = run.peakBytes / run.elements;
}

/*! Equidistant splitting of both layers into 'each' columns: 2*each*ny*nz elements. */
void BM_DiscretiserPeakMemoryEqui(benchmark::State & state) {
	discretiserPeakMemory(state, static_cast<unsigned int>(state.range(1)), static_cast<unsigned int>(state.range(2)),
						  {"--mode=equi", "--direction=X", "--nXYZEach=(" + std::to_string(state.range(0)) + ",1,1)"});
}

/*! Automatic steps towards the layer borders and the thermal bridge, at most 0.5 mm wide in
	x and 'maxY' micrometres in y (the slices have no borders and stay as they are).
*/
void BM_DiscretiserPeakMemoryAuto(benchmark::State & state) {
	const std::string maxY = std::to_string(state.range(0) * 1e-6);
	discretiserPeakMemory(state, 200, static_cast<unsigned int>(state.range(1)),
						  {"--minimumX=0.0001", "--maximumX=0.0005", "--minimumY=0.0001", "--maximumY=" + maxY});
}

} // namespace

BENCHMARK(BM_GridNumbering)->Args({80, 80, 80})->Args({1000, 1000, 1})->Args({40, 40, 40})
	->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_RectangleDecompositionStaircase)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond)
	->Iterations(5);
// 2 x 50 columns x 200 x 200 = 4 million elements, 2 x 100 x 200 x 200 = 8 million
BENCHMARK(BM_DiscretiserPeakMemoryEqui)->Args({50, 200, 200})->Args({100, 200, 200})->Unit(benchmark::kMillisecond)
	->Iterations(1);
BENCHMARK(BM_DiscretiserPeakMemoryAuto)->Args({1000, 20})->Args({500, 20})->Unit(benchmark::kMillisecond)
	->Iterations(1);

int main(int argc, char ** argv) {
	// the numbering reports its progress; only the figures are wanted here
	KOR::MessageHandlerRegistry::instance().activeHandler()->setConsoleVerbosityLevel(0);
	benchmark::Initialize(&argc, argv);
	if (benchmark::ReportUnrecognizedArguments(argc, argv))
		return 1;
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	return 0;
}
