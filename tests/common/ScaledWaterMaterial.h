#ifndef ScaledWaterMaterialH
#define ScaledWaterMaterialH

#include <locale>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace test {

/*! The text of a material file with its water scaled along the content to the effective
	saturation thetaEff (m3/m3): THETA_EFF and THETA_80, the contents of the storage functions
	(Theta_l(...)) and the content arguments of the storage's inverse, of the liquid conductivity
	and of the thermal conductivity (pC(Theta_l...), lgKl(Theta_l), Kl(Theta_l), lambda(Theta_l),
	whose tables end at THETA_EFF) are multiplied by thetaEff / THETA_EFF; nothing else changes (as
	tests/data/model/InsulatingPlaster_THETA_EFF_4e-5.m6 is made). The vapour permeability keeps
	its table up to THETA_POR, which stays. Empty when the file has no THETA_EFF.
*/
inline std::string scaledWater(const std::string & text, double thetaEff) {
	std::vector<std::string> lines;
	std::istringstream in(text);
	for (std::string line; std::getline(in, line); )
		lines.push_back(line);
	const std::regex parameter("^(\\s*(THETA_EFF|THETA_80)\\s*=\\s*)([-+0-9.eE]+)(.*)$");
	double factor = 0;
	for (const std::string & line : lines) {
		std::smatch m;
		if (std::regex_match(line, m, parameter) && m[2] == "THETA_EFF")
			factor = thetaEff / std::stod(m[3]);
	}
	if (!(factor > 0))
		return std::string();
	const auto scaled = [factor](const std::string & row) {
		std::istringstream values(row);
		values.imbue(std::locale::classic());
		std::ostringstream out;
		out.imbue(std::locale::classic());
		out.precision(12);
		out << "     ";
		for (double v; values >> v; )
			out << ' ' << v * factor;
		return out.str();
	};
	const std::regex function("^\\s*FUNCTION\\s*=\\s*(\\S+).*$");
	std::string result;
	for (std::size_t i = 0; i < lines.size(); ++i) {
		std::smatch m;
		std::string line = lines[i];
		if (std::regex_match(line, m, parameter)) {
			std::ostringstream value;
			value.imbue(std::locale::classic());
			value.precision(12);
			value << std::stod(m[3]) * factor;
			line = m[1].str() + value.str() + m[4].str();
		}
		result += line + "\n";
		if (!std::regex_match(lines[i], m, function) || i + 2 >= lines.size())
			continue;
		const std::string name = m[1];
		// the contents are the values of Theta_l(x), the arguments of the functions up to THETA_EFF
		if (name.compare(0, 8, "Theta_l(") == 0) {
			result += lines[i + 1] + "\n" + scaled(lines[i + 2]) + "\n";
			i += 2;
		}
		else if (name.compare(0, 11, "pC(Theta_l)") == 0 || name.compare(0, 13, "lgKl(Theta_l)") == 0
				 || name.compare(0, 11, "Kl(Theta_l)") == 0 || name.compare(0, 15, "lambda(Theta_l)") == 0) {
			result += scaled(lines[i + 1]) + "\n" + lines[i + 2] + "\n";
			i += 2;
		}
	}
	return result;
}

} // namespace test

#endif // ScaledWaterMaterialH
