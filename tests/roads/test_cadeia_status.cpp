// The status chain check.
