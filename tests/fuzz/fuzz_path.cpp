// Fuzz target of paths with placeholders, as they stand in project and material files: the
// bytes are a path text; it is normalised, taken apart and its placeholders replaced (one of
// them refers to another one, and one to itself).

#include <map>
#include <string>

#include <KOR_Exception.h>
#include <KOR_FileUtils.h>
#include <KOR_Path.h>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t * data, size_t size) {
	fuzz::quietMessages();
	const KOR::Path path(fuzz::text(data, size));
	if (!path.isValid())
		return 0;
	path.hasPlaceholder();
	path.placeholderString();
	path.branchCount();
	path.extension();
	try {
		path.filename();
		path.withoutExtension();
		path.parentPath();
		path.subBranch(1, 2);
		KOR::extract_ID_from_filename(path);
	}
	catch (KOR::Exception &) {
	}
	std::string name;
	KOR::Path rest;
	path.extractPlaceholder(name, rest);

	static const std::map<std::string, KOR::Path> placeholders = {
		{ KOR::PLACEHOLDER_PROJECT_DIR, KOR::Path("/home/user/project") },
		{ KOR::PLACEHOLDER_INSTALL_DIR, KOR::Path("/opt/hygrion") },
		{ "Material Database", KOR::Path("${Install Directory}/materials") },
		{ "Loop", KOR::Path("${Loop}/again") },
	};
	try {
		path.withReplacedPlaceholders(placeholders);
	}
	catch (KOR::Exception &) {
	}
	KOR::Path copy(path);
	copy.insertPlaceholder("Project Directory", KOR::Path("/home/user/project"));
	return 0;
}
