"""One module per end-to-end flow, each with run(exe, config_dir); run_flow.py picks the
module by the flow's name ("screen-reader" is flows/screen_reader.py)."""
