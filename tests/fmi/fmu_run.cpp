// fmu_run: runs an unpacked FMU of the FMU export with the tests' own master, for a look by hand
// (not a test). The inputs keep the start values of the model description; the outputs are
// printed hourly as tab-separated columns.
//
//   fmu_run <unpacked FMU folder> <hours>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <tinyxml.h>

#include <KOR_Exception.h>
#include <KOR_XMLDocument.h>

#include "FmuMaster.h"

int main(int argc, char * argv[]) {
	if (argc != 3) {
		std::fprintf(stderr, "Usage: fmu_run <unpacked FMU folder> <hours>\n");
		return 2;
	}
	const std::string dir = std::filesystem::absolute(argv[1]).lexically_normal().string();
	const int hours = std::atoi(argv[2]);
	try {
		TiXmlDocument doc;
		KOR::loadXMLDocument(doc, dir + "/modelDescription.xml", "Error in line %1 of the model description:\n%2",
							 "[fmu_run]");
		const TiXmlElement * root = KOR::singleRootElement(doc, "fmiModelDescription");
		if (root == nullptr || root->FirstChildElement("CoSimulation") == nullptr
			|| root->FirstChildElement("ModelVariables") == nullptr)
		{
			std::fprintf(stderr, "No co-simulation model description in %s\n", dir.c_str());
			return 1;
		}
		const std::string model = root->FirstChildElement("CoSimulation")->Attribute("modelIdentifier");
		std::vector<fmi2ValueReference> outputs;
		std::printf("t [h]");
		for (const TiXmlElement * e = root->FirstChildElement("ModelVariables")->FirstChildElement("ScalarVariable");
			 e != nullptr; e = e->NextSiblingElement("ScalarVariable"))
		{
			if (e->Attribute("causality") != nullptr && std::string(e->Attribute("causality")) == "output") {
				outputs.push_back(static_cast<fmi2ValueReference>(std::stoul(e->Attribute("valueReference"))));
				std::printf("\t%s", e->Attribute("name"));
			}
		}
		std::printf("\n");

		test::FmuMaster fmu(dir + "/binaries/linux64/" + model + ".so");
		const std::string uri = test::FmuMaster::fileUri(dir + "/resources");
		fmi2Component c = fmu.instantiate(model.c_str(), fmi2CoSimulation, root->Attribute("guid"), uri.c_str(),
										  &fmu.m_callbacks, fmi2False, fmi2False);
		bool ok = c != nullptr && fmu.enterInitializationMode(c) == fmi2OK && fmu.exitInitializationMode(c) == fmi2OK;
		std::vector<double> values(outputs.size());
		for (int k = 0; ok && k <= hours; ++k) {
			ok = fmu.getReal(c, outputs.data(), outputs.size(), values.data()) == fmi2OK;
			std::printf("%d", k);
			for (double v : values)
				std::printf("\t%.6g", v);
			std::printf("\n");
			if (ok && k < hours)
				ok = fmu.doStep(c, 3600.0 * k, 3600, fmi2True) == fmi2OK;
		}
		if (ok)
			ok = fmu.terminate(c) == fmi2OK;
		if (c != nullptr)
			fmu.freeInstance(c);
		for (const test::FmuMaster::LogRecord & r : fmu.m_log)
			std::fprintf(stderr, "%s: %s\n", r.m_category.c_str(), r.m_message.c_str());
		return ok ? 0 : 1;
	}
	catch (KOR::Exception & ex) {
		std::fprintf(stderr, "%s\n", ex.msgStack().c_str());
	}
	catch (std::exception & ex) {
		std::fprintf(stderr, "%s\n", ex.what());
	}
	return 1;
}
