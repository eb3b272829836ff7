#pragma once

// The way in for a C++ host.

#include <surveyscore/dictionary.hpp>
#include <surveyscore/engines.hpp>
#include <surveyscore/error.hpp>
#include <surveyscore/reports.hpp>
#include <surveyscore/variant.hpp>
