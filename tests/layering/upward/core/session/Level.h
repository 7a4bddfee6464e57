#pragma once

struct Level {};
