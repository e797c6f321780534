// Fuzz target of the text forms of values: unit vectors with and without unit, number lists,
// linear splines (two lines of numbers) and parameters ("name = value unit"). The first byte
// chooses the form, the rest is the text.

#include <sstream>
#include <string>
#include <vector>

#include <KOR_Exception.h>
#include <KOR_LinearSpline.h>
#include <KOR_MultiLanguageString.h>
#include <KOR_Parameter.h>
#include <KOR_StringUtils.h>
#include <KOR_UnitVector.h>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t * data, size_t size) {
	fuzz::quietMessages();
	if (size == 0)
		return 0;
	const std::string text = fuzz::text(data + 1, size - 1);
	try {
		switch (data[0] % 6) {
			case 0 :
			case 1 : {
				KOR::UnitVector v;
				v.read(text, data[0] % 6 == 1);
				v.toString(true);
			} break;
			case 2 : {
				std::vector<double> values;
				KOR::string2valueVector(text, values);
			} break;
			case 3 : {
				KOR::LinearSpline spline;
				std::istringstream in(text);
				std::string errmsg;
				if (spline.read(in, &errmsg)) {
					spline.value(0.5);
					spline.slope(-1e300);
					spline.nonInterpolatedValue(1e300);
				}
			} break;
			case 4 : {
				KOR::Parameter p;
				std::istringstream in(text);
				p.read(in, (data[0] & 0x80) != 0);
				p.toString();
			} break;
			case 5 : {
				KOR::MultiLanguageString s(text);
				s.string("de", true);
				s.languages();
			} break;
		}
	}
	catch (KOR::Exception &) {
	}
	return 0;
}
