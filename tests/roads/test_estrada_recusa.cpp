// The road of recusa: filled by its issue.
