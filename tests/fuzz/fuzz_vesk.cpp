// Fuzz target of the foreign-project format detection and the VESK project reader: the bytes
// are a project file. Invariants: a file that is not classified has an error text and no
// message; a classified one is of a known format with the detection line (and the importer's
// statement); the reader either fails with an error text and no message or returns at least
// one layer, every thickness finite and greater than 0, with one message.

#include <cmath>

#include <QString>

#include "FuzzSupport.h"
#include "HyrProjectImportRegistry.h"
#include "HyrVeskProjectData.h"
#include "HyrVeskProjectImport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t * data, size_t size) {
	static fuzz::MemoryFile input;
	if (!input.write(fuzz::text(data, size)))
		return 0;
	const QString fileName = QString::fromStdString(input.path());

	HyrImportDetection detection;
	HyrImportMessages messages;
	QString error;
	if (HyrProjectImportRegistry::instance().detectFormat(fileName, detection, messages, error)) {
		fuzz::check(detection.format == HyrImportDetection::IF_VESK || detection.format == HyrImportDetection::IF_VARNAK);
		fuzz::check(messages.size() == (detection.message.isEmpty() ? 1 : 2));
		fuzz::check(!detection.supported || detection.format != HyrImportDetection::IF_VESK
					|| detection.version == "2.0" || detection.version == "1.0");
	}
	else
		fuzz::check(!error.isEmpty() && messages.isEmpty());

	HyrVeskProjectData project;
	messages.clear();
	error.clear();
	if (HyrVeskProjectImport::readProject(fileName, project, messages, error)) {
		fuzz::check(!project.layers.empty() && messages.size() == 1);
		for (const HyrVeskLayer & layer : project.layers)
			fuzz::check(std::isfinite(layer.d) && layer.d > 0);
	}
	else
		fuzz::check(!error.isEmpty() && messages.isEmpty());
	return 0;
}
