#include "MM_Utils.h"

#include <iomanip>
#include <ostream>
#include <sstream>

#include <KOR_LinearSpline.h>

namespace MM {

std::ostream & write_keyword(std::ostream & out, const std::string & indent, unsigned int width,
							 const std::string & keyword)
{
	out << indent << std::left << std::setw(static_cast<int>(width)) << keyword << " = ";
	return out;
}


void write_spline(std::ostream & out, const std::string & indent, unsigned int width,
				  const KOR::LinearSpline & spline, const std::string & name)
{
	if (spline.m_x.empty() || spline.m_y.empty())
		return;
	out << indent << std::left << std::setw(static_cast<int>(width)) << "FUNCTION = " << name << '\n';
	spline.write(out, static_cast<unsigned int>(indent.size()) + 4);
}



std::vector<std::string> text_lines(const std::string & text) {
	std::vector<std::string> lines;
	std::istringstream in(text);
	std::string line;
	while (std::getline(in, line))
		lines.push_back(line);
	return lines;
}

} // namespace MM
