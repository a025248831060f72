# The social features: the observer list and the social manager with its plug-in calls (social), the account link
# dialog and the cloud copy it applies (link).
foreach(area social link)
  include(${CMAKE_CURRENT_LIST_DIR}/${area}.cmake OPTIONAL)
endforeach()
