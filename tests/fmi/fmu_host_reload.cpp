// fmu_host_reload: a host program as an importing tool is one, linked with none of the suite's
// libraries. It runs the FMI library on an FMU folder of the example wall, frees the instance,
// unloads the library (dlclose), starts ten child processes with system() and then loads and
// runs the library again. It fails when a thread that the library started outlives the freed
// instance, when the second run differs from the first or when a call fails; a thread running on
// in the unloaded code would crash the host instead.
//
//   fmu_host_reload <library> <examples folder> <work folder>
//
// The test runs it with OMP_NUM_THREADS=4, under which an OpenMP team would start three threads.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <HyrFMIGuid.h>

#include "FmuMaster.h"

namespace {

/*! The threads of this process. */
unsigned int threadCount() {
	unsigned int n = 0;
	for (const std::filesystem::directory_entry & e : std::filesystem::directory_iterator("/proc/self/task")) {
		(void)e;
		++n;
	}
	return n;
}

/*! One run in the order of the FMI 2.0 co-simulation: instantiate, set up the experiment, enter
	and leave the initialisation, two steps of an hour, the outputs read, terminate, free. The
	values of the outputs 101 to 110 (the example wall's ten outputs); an empty list after a
	failed call, which is reported.
*/
std::vector<double> run(test::FmuMaster & fmu, const std::string & resources, const std::string & results) {
	const std::string uri = test::FmuMaster::fileUri(resources);
	fmi2Component c = fmu.instantiate("wall", fmi2CoSimulation, HYR_FMI_GUID, uri.c_str(), &fmu.m_callbacks, fmi2False,
									  fmi2False);
	if (c == nullptr) {
		std::fprintf(stderr, "fmi2Instantiate failed:\n%s", fmu.allMessages().c_str());
		return {};
	}
	std::vector<fmi2ValueReference> outputs;
	for (fmi2ValueReference vr = 101; vr <= 110; ++vr)
		outputs.push_back(vr);
	std::vector<double> values(outputs.size());
	const fmi2ValueReference resultsRootDir = 42;
	const fmi2String dir = results.c_str();
	const bool ok = fmu.setString(c, &resultsRootDir, 1, &dir) == fmi2OK
		&& fmu.setupExperiment(c, fmi2False, 0, 0, fmi2False, 0) == fmi2OK
		&& fmu.enterInitializationMode(c) == fmi2OK && fmu.exitInitializationMode(c) == fmi2OK
		&& fmu.doStep(c, 0, 3600, fmi2True) == fmi2OK && fmu.doStep(c, 3600, 3600, fmi2True) == fmi2OK
		&& fmu.getReal(c, outputs.data(), outputs.size(), values.data()) == fmi2OK && fmu.terminate(c) == fmi2OK;
	fmu.freeInstance(c);
	if (!ok) {
		std::fprintf(stderr, "A call failed:\n%s", fmu.allMessages().c_str());
		return {};
	}
	return values;
}

} // namespace


int main(int argc, char * argv[]) {
	if (argc != 4) {
		std::fprintf(stderr, "Usage: fmu_host_reload <library> <examples folder> <work folder>\n");
		return 2;
	}
	namespace fs = std::filesystem;
	const std::string work = fs::absolute(argv[3]).string();
	const std::string resources = work + "/resources";
	const std::string library = work + "/binaries/linux64/wall.so";
	try {
		fs::remove_all(work);
		fs::create_directories(work + "/binaries/linux64");
		fs::copy(argv[2], resources, fs::copy_options::recursive);
		fs::rename(resources + "/two_layer_wall.h6p", resources + "/Project.h6p");
		fs::copy_file(argv[1], library);

		const unsigned int threads = threadCount();
		std::vector<double> first;
		{
			test::FmuMaster fmu(library);
			first = run(fmu, resources, work + "/first");
			if (first.empty())
				return 1;
			if (threadCount() != threads) {
				std::fprintf(stderr, "%u threads after fmi2FreeInstance, %u before fmi2Instantiate\n", threadCount(),
							 threads);
				return 1;
			}
		}
		// unloaded: a thread still in the library's code would crash the process here at the latest
		for (int i = 0; i < 10; ++i) {
			if (std::system("true") != 0) {
				std::fprintf(stderr, "system(\"true\") failed\n");
				return 1;
			}
		}
		test::FmuMaster fmu(library);
		const std::vector<double> second = run(fmu, resources, work + "/second");
		if (second != first) {
			std::fprintf(stderr, "The second run gives other outputs than the first\n");
			return 1;
		}
		std::printf("Ran, unloaded and ran again; %u threads\n", threadCount());
		return 0;
	}
	catch (std::exception & ex) {
		std::fprintf(stderr, "%s\n", ex.what());
		return 1;
	}
}
