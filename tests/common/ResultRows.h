#ifndef ResultRowsH
#define ResultRowsH

#include <string>
#include <vector>

#include <KOR_Path.h>

#include <RESFILE_ResFile.h>

namespace test {

/*! The rows of an output file as read back: times in s and values. */
struct Rows {
	std::vector<double>					times;
	std::vector<std::vector<double> >	values;
};

inline Rows readRows(const std::string & path) {
	RESFILE::ResFile f;
	f.read(KOR::Path(path), false, nullptr);
	Rows r;
	r.times = f.m_timepoints;
	for (unsigned int i = 0; i < f.m_timepoints.size(); ++i) {
		const double * row = f.data(i);
		r.values.push_back(row == nullptr ? std::vector<double>() : std::vector<double>(row, row + f.m_nValues));
	}
	return r;
}

} // namespace test

#endif // ResultRowsH
